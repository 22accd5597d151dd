// dravo: charged-current quasi-elastic (anti)neutrino cross sections on a
// relativistic Fermi gas, differential in the outgoing lepton's kinetic
// energy, with the nucleon current built from two-component spinors.
#include "common/records.h"
#include "dravo/blocks.h"
#include "dravo/deck.h"
#include "dravo/loops.h"
#include "dravo/setup.h"

int main() {
  rec::startRun();
  dravo::Blocks blocks;
  const double PI = dravo::start(blocks);
  const dravo::Deck deck = dravo::readDeck(blocks);
  const dravo::Run run = dravo::setUp(deck, blocks, PI);

  dravo::runLoops(run, blocks);

  dravo::closeReports();
  rec::stop();
}
