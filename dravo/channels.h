#pragma once
// dravo's channels: each with its number, its file and the stages that
// write it.
#include "common/report.h"

namespace dravo {

// The deck, read by readDeck.
constexpr rec::Channel kDeck{1, "dravo.in"};
// Standard output: setUp (banner, option announcement, flux table),
// writeTotals ("res=", " ILOOP=").
constexpr rec::Channel kScreen{6, ""};
// The echo: readDeck (the deck as understood), setUp (lepton mass,
// "pfermi=", "tfermi=", flux table).
constexpr rec::Channel kEcho{13, "dravo.out"};
// Numerical warnings of kineticEnergyLoop; never opened, so its file has the
// default name.
constexpr rec::Channel kWarn{36, "fort.36"};
// Per-point diagnostics of xIntegral with IDEBUG = 1 (default names).
constexpr rec::Channel kPoint{38, "fort.38"};
constexpr rec::Channel kAcum{46, "fort.46"};
// Opened by setUp, never written.
constexpr rec::Channel kRdravo{39, "rdravo.out"};
// setUp (banner and column heads), kineticEnergyLoop (one line per T).
constexpr rec::Channel kMusigx{40, "musigx.out"};
// writeTotals.
constexpr rec::Channel kIntegx{41, "integx.out"};
// setUp (the form-factor block), vertexFormFactors with IDEBUG = 1.
constexpr rec::Channel kFormf{57, "formf.out"};

// Closed at the end of the run, in this order; 37, 47, 67 and 68 belong to no
// file of dravo and closing them does nothing.
constexpr int kClosedAtEnd[] = {kMusigx, kRdravo, 37, kPoint, kAcum, 47, kEcho, kFormf, 67, 68};

}  // namespace dravo
