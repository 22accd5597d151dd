/*
 * Reads the input deck in record order, echoes it and returns the values unconverted. A shared
 * skeleton reader calls back with the record number for the records up to 29; the rest follow as
 * pairs of title and six numbers. The position in the deck is kept only by the sequence of reads,
 * so each read must stay in its place.
 */
#include "dravo/deck.h"

#include "common/reaction.h"
#include "common/records.h"
#include "common/report.h"
#include "dravo/channels.h"

namespace dravo {

namespace {


// Absolute value in 32-bit wrap-around (the most negative index stays as it is).
int32_t absIndex(int32_t v) {
  // Negating through unsigned avoids the signed overflow that -v would have for the most negative
  // value; -2 gives 2.
  return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
}

// Each title overwrites names.IPIVOT, so after readDeck it holds the title of record 36.
void titleEcho(rec::DeckNames& names) {
  rec::readLine(kDeck, "(60A)", names.IPIVOT, 60);
  rec::writeList(kEcho, {names.IPIVOT});
}

// A title and a value record of six doubles, both echoed free-format.
void sixValues(rec::DeckNames& names, double v[6]) {
  titleEcho(names);
  rec::readList(kDeck, {v[0], v[1], v[2], v[3], v[4], v[5]});
  rec::writeList(kEcho, {v[0], v[1], v[2], v[3], v[4], v[5]});
}

// A title and the six couplings of a form-factor call, vector then axial.
void couplings(rec::DeckNames& names, ff::Couplings& c) {
  // Loaded with the present couplings first, so an item the record leaves unchanged keeps its
  // value when v is copied back.
  double v[6] = {c.beta[0], c.beta[1], c.beta[2], c.gamma[0], c.gamma[1], c.gamma[2]};
  sixValues(names, v);
  for (int j = 0; j < 3; ++j) {
    c.beta[j] = v[j];
    c.gamma[j] = v[3 + j];
  }
}

}  // namespace

Nucleon settleNucleon(int32_t INUC, int32_t IFLAG, double SNU) {
  Nucleon n;
  n.INUC = INUC;
  if (absIndex(INUC) == 2) n.M = kNeutronMass;
  // Must come after the neutron test: -2 passes both, taking the neutron mass first and then
  // ending as index 2 with the proton mass.
  if (INUC < 0) {
    n.INUC = absIndex(INUC);
    n.M = kProtonMass;
  }
  n.RPIV = rec::reactionLabel(IFLAG, n.INUC, SNU);
  return n;
}

// Zero fails, so a record 29 that leaves ICC at its initial value is rejected too.
bool validICC(int32_t ICC) { return ICC == 1 || ICC == -1 || ICC == 2 || ICC == -2; }

std::string iccRejection(int32_t ICC) {
  return "dravo.in: ICC = " + std::to_string(ICC) +
         " is not a current operator; valid values are 1, 2, -1 and -2";
}

Deck readDeck() {
  Deck d;
  rec::open(kDeck, kDeck.file, true);
  const int in = kDeck, echo = kEcho;
  rec::readDeckSkeleton({in, echo, kEcho.file}, d.names, [&](int record) {
    switch (record) {
      case 6:
        rec::readList(in, {d.ZNUC, d.R6_2, d.R6_3, d.R6_4, d.AXMASS, d.FACMIN});
        // Six values on a layout of seven fields fill one line, which ends at the unfilled
        // seventh.
        rec::writeFixed(echo, "(7E13.5)", {d.ZNUC, d.R6_2, d.R6_3, d.R6_4, d.AXMASS, d.FACMIN});
        break;
      case 8:
        rec::readList(in, {d.R8_1, d.R8_2, d.R8_3, d.R8_4, d.IFF, d.IFLAG, d.INUC, d.SNU});
        // Only the echo drops the sign; d.INUC keeps it because settleNucleon chooses the mass by
        // it.
        rec::writeList(echo, {d.R8_1, d.R8_2, d.R8_3, d.R8_4, d.IFF, d.IFLAG, absIndex(d.INUC),
                              d.SNU});
        break;
      case 10:
        rec::readList(in, {d.TLMIN, d.TLMAX, d.DTL, d.PBSEL, d.PFERMI, d.XMLEP});
        rec::writeFixed(echo, "(7E13.5)", {d.TLMIN, d.TLMAX, d.DTL, d.PBSEL, d.PFERMI, d.XMLEP});
        break;
      case 12:
        rec::readList(in, {d.ENU, d.ESHIFT, d.DXQ});
        rec::writeFixed(echo, "(7E13.5)", {d.ENU, d.ESHIFT, d.DXQ});
        break;
      case 17:
        rec::readList(in, {d.DEFLUX, d.R17_2, d.NEF, d.R17_4, d.R17_5, d.IDEBUG, d.NPK, d.ICONTA,
                           d.ICONTB});
        // The layout has six fields. A seventh value would start it again and hand the integer NPK
        // to an E field, so the last three items have their own statement.
        rec::writeFixed(echo, "(2E13.6,I5.3,2E13.5,I5.3)",
                        {d.DEFLUX, d.R17_2, d.NEF, d.R17_4, d.R17_5, d.IDEBUG});
        rec::writeFixed(echo, "(3I5.3)", {d.NPK, d.ICONTA, d.ICONTB});
        break;
      case 29:
        rec::readList(in, {d.R29_1, d.R29_2, d.ICC, d.IOMBAR, d.MUS, d.GAS});
        rec::writeList(echo, {d.R29_1, d.R29_2, d.ICC, d.IOMBAR, d.MUS, d.GAS});
        break;
      default:
        break;
    }
  });
  // The current operator picks the vertex coefficients; any other value
  // would leave them unset, so the deck stops here.
  if (!validICC(d.ICC)) rec::rejectDeck(iccRejection(d.ICC));
  // The four value records have the same form, so calls in another order would still read without
  // complaint but fill the wrong arrays.
  couplings(d.names, d.CPLT);  // 30, 31
  sixValues(d.names, d.WGTA);  // 32, 33
  couplings(d.names, d.CPLS);  // 34, 35
  sixValues(d.names, d.WGTB);  // 36, 37
  return d;
}

}  // namespace dravo
