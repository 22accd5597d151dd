#pragma once
// tovan's channels: each with its number, its file and the stages that
// write it.
#include "common/report.h"

namespace tovan {

// The deck, read by readDeck.
constexpr rec::Channel kDeck{1, "zeb.in"};
// Standard output: writeRunHeader (banner, run parameters, option
// announcement), processOmega (kinematics block, diagnostics, total response).
constexpr rec::Channel kScreen{6, ""};
// The echo of the deck, readDeck.
constexpr rec::Channel kEcho{13, "zeb.out"};
// writeRunHeader: the header only.
constexpr rec::Channel kSigcc1{26, "sigcc1.out"};
// Opened by writeRunHeader, never written.
constexpr rec::Channel kZeroInt{36, "0int.out"};
// processOmega: the proton pass.
constexpr rec::Channel kProton{37, "proton.out"};
// writeRunHeader (its head), processOmega (total minus proton).
constexpr rec::Channel kNeutron{38, "neutron.out"};
// writeRunHeader (banner, run parameters), processOmega (both passes).
constexpr rec::Channel kInclus{39, "inclus.out"};
// writeRunHeader (banner, column head), processOmega (the cross section).
constexpr rec::Channel kSigma{40, "sigma.out"};
// writeRunHeader: the form-factor block.
constexpr rec::Channel kFormf{57, "formf.out"};

// Opened by writeRunHeader in this order.
constexpr rec::Channel kReports[] = {kSigcc1, kProton, kNeutron, kZeroInt, kInclus, kFormf, kSigma};
// Closed at the end of the run, in this order; 46, 47, 67 and 68 belong to no
// file of tovan and closing them does nothing.
constexpr int kClosedAtEnd[] = {kInclus, kProton, kNeutron, 46, 47, kEcho, kFormf, 67, 68};

}  // namespace tovan
