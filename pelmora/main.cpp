// pelmora: superscaling (e,e') cross sections for one of four nuclei over a
// scan of the energy transfer, read from "pelmora.in", written to standard
// output.
#include "common/constants.h"
#include "common/records.h"
#include "common/report.h"
#include "pelmora/channels.h"
#include "pelmora/npiff.h"
#include "pelmora/program.h"

using namespace pelmora;

int main() {
  rec::startRun();

  // The comment header goes out first, so it is there even without a deck.
  writeHeader();
  rec::open(kDeck, kDeck.file, false);
  const jamasa jm = makeJamasa();

  Deck deck;
  readDeck(deck);

  Nucleus nuc;
  if (!nucleusRow(deck.ITARG, nuc)) rec::rejectDeck(nucleusRejection(deck.ITARG));

  writeColumnHeader();

  const int32_t n = scanPoints(deck.WMIN, deck.WMAX, deck.WSTEP);
  const double etaF = nuc.PFERMI / phys::kPelmoraScalingMassMeV;
  double w = deck.WMIN;
  for (int32_t i = 0; i < n; ++i) {
    writePoint(crossSection(deck, nuc, etaF, jm, w));
    w = w + deck.WSTEP;
  }

  rec::stop();
}
