// dravo: charged-current quasi-elastic (anti)neutrino cross sections on a
// relativistic Fermi gas, differential in the outgoing lepton's kinetic
// energy, with the nucleon current built from two-component spinors.
#include "common/records.h"
#include "dravo/blocks.h"
#include "dravo/deck.h"
#include "dravo/setup.h"

int main() {
  rec::startRun();
  dravo::Blocks blocks;
  const double PI = dravo::start(blocks);
  const dravo::Deck deck = dravo::readDeck(blocks);
  const dravo::Run run = dravo::setUp(deck, blocks, PI);

  // ---- LOOPS: the kinetic-energy, final-energy and momentum-transfer loops
  // of dravo/loops.h go here:  dravo::runLoops(run, blocks);  ----
  (void)run;

  dravo::closeReports();
  rec::stop();
}
