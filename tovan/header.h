#pragma once
// tovan's report files and run header: the seven report files, the banners,
// the run parameters, the form-factor block and option code, the file heads;
// and the closing list at the end of the run.
#include <string>

#include "common/ffcore.h"
#include "tovan/channels.h"
#include "tovan/deck.h"

namespace tovan {

// Opens the report files of kReports in their order.
void openReports();

// The eleven run-parameter records, with the incident-energy line ending in
// "  MeV" (inclus.out) or "  MeV  " (screen).
void writeRunParameters(int unit, const Deck& d, bool screen);

// tovan's program line of the banner.
extern const std::string kTovanProgramLine;

// Opens the report files and writes every header in the run's order, the
// form-factor block with the option settled from the deck's code, which it
// returns.
ff::Option writeRunHeader(const Deck& d);

// Closes the fixed list of channels at the end of the run (some of them are
// never opened; closing them does nothing).
void closeReports();

}  // namespace tovan
