/*
 * Fills a Deck from the input file and echoes each value record straight after reading it. A
 * shared skeleton reader passes record numbers to a callback, which handles those that carry
 * tovan's own numbers. The item order in each list is the layout of the record, so the read and
 * echo lists must change together.
 */
#include "tovan/deck.h"

#include "common/reaction.h"
#include "common/records.h"
#include "tovan/channels.h"

namespace tovan {

Deck readDeck(Form form) {
  Deck d;
  rec::open(kDeck, kDeck.file, true);
  const int in = kDeck, echo = kEcho;
  rec::readDeckSkeleton({in, echo, kEcho.file}, d.names, [&](int record) {
    switch (record) {
      case 6:
        if (form == Form::Current) {
          rec::readList(in, {d.ZNUC, d.ANUC, d.R6_3, d.R6_4, d.FACMIN});
          rec::writeFixed(echo, "(7E13.5)", {d.ZNUC, d.ANUC, d.R6_3, d.R6_4, d.FACMIN});
        } else {
          // FACMIN is not in this record and stays 0; omegaPoint multiplies by it only in the
          // Current form, so the zero does not reach E_min.
          rec::readList(in, {d.ZNUC, d.ANUC, d.R6_3, d.R6_4});
          rec::writeFixed(echo, "(7E13.5)", {d.ZNUC, d.ANUC, d.R6_3, d.R6_4});
        }
        break;
      case 8:
        rec::readList(in, {d.R8_1, d.R8_2, d.R8_3, d.R8_4, d.IFF, d.IFLAG, d.INUC, d.SNU});
        d.RPIV = rec::reactionLabel(d.IFLAG, d.INUC, d.SNU);
        rec::writeList(echo, {d.R8_1, d.R8_2, d.R8_3, d.R8_4, d.IFF, d.IFLAG, d.INUC, d.SNU});
        break;
      case 10:
        rec::readList(in, {d.WMIN, d.WMAX, d.WSTEP, d.QANG, d.PFERMI, d.EPB});
        rec::writeFixed(echo, "(7E13.5)", {d.WMIN, d.WMAX, d.WSTEP, d.QANG, d.PFERMI, d.EPB});
        break;
      case 12:
        rec::readList(in, {d.EINC, d.ESHIFT, d.R12_3});
        rec::writeFixed(echo, "(7E13.5)", {d.EINC, d.ESHIFT, d.R12_3});
        break;
      case 17:
        rec::readList(in, {d.R17_1, d.R17_2, d.NEF, d.R17_4, d.R17_5, d.IDEBUG});
        // I5.3 prints at least three digits, so NEF = 40 is echoed as 040.
        rec::writeFixed(echo, "(2E13.6,I5.3,2E13.5,I5.3)",
                        {d.R17_1, d.R17_2, d.NEF, d.R17_4, d.R17_5, d.IDEBUG});
        break;
      case 29:
        rec::readList(in, {d.R29_1, d.R29_2, d.ICC, d.R29_4, d.MUS, d.GAS});
        rec::writeList(echo, {d.R29_1, d.R29_2, d.ICC, d.R29_4, d.MUS, d.GAS});
        break;
      default:
        break;
    }
  });
  return d;
}

}  // namespace tovan
