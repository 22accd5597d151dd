// tovan: relativistic Fermi gas responses and cross sections for electron and
// neutral-current (anti)neutrino scattering, over a scan of energy transfer.
// Built twice: as tovan, and with TOVAN_EARLIER_FORM as tovan-earlier.
#include "common/records.h"
#include "tovan/deck.h"
#include "tovan/header.h"
#include "tovan/passes.h"
#include "tovan/scan.h"

#ifdef TOVAN_EARLIER_FORM
constexpr tovan::Form kForm = tovan::Form::Earlier;
#else
constexpr tovan::Form kForm = tovan::Form::Current;
#endif

int main() {
  rec::startRun();
  const tovan::Deck deck = tovan::readDeck(kForm);
  const ff::Option option = tovan::writeRunHeader(deck);
  const tovan::RunConstants run = tovan::runConstants(deck);
  tovan::runScan(deck, run, option, kForm);
  tovan::closeReports();
  rec::stop();
}
