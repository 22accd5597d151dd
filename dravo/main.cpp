// dravo: charged-current quasi-elastic (anti)neutrino cross sections on a
// relativistic Fermi gas, differential in the outgoing lepton's kinetic
// energy, with the nucleon current built from two-component spinors.
#include "common/records.h"
#include "dravo/angular.h"
#include "dravo/deck.h"
#include "dravo/loops.h"
#include "dravo/run.h"
#include "dravo/setup.h"

int main() {
  rec::startRun();
  const dravo::Factorials factorials = dravo::consea();
  const dravo::Deck deck = dravo::readDeck();
  const dravo::Run run = dravo::setUp(deck);

  dravo::runLoops(run, factorials);

  dravo::closeReports();
  rec::stop();
}
