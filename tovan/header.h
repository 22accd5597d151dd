#pragma once
// tovan's report files and run header: the seven report files, the banners,
// the run parameters, the form-factor block and option code, the file heads;
// and the closing list at the end of the run.
#include <string>

#include "common/ffcore.h"
#include "tovan/deck.h"

namespace tovan {

// Channels of the run.
constexpr int kScreen = 6;
constexpr int kEcho = 13;
constexpr int kSigcc1 = 26;   // "sigcc1.out": header only
constexpr int kProton = 37;   // "proton.out"
constexpr int kNeutron = 38;  // "neutron.out"
constexpr int kZeroInt = 36;  // "0int.out": opened, never written
constexpr int kInclus = 39;   // "inclus.out"
constexpr int kFormf = 57;    // "formf.out"
constexpr int kSigma = 40;    // "sigma.out"

// Opens the report files (26, 37, 38, 36, 39, 57, 40, in this order).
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
