#pragma once
// tovan's energy-transfer scan: internal units, the scattered lepton's
// kinematics at each energy transfer, the range of the final-nucleon energy
// allowed by the Fermi gas and the integration grid over it.
#include <cstdint>

#include "common/constants.h"
#include "tovan/deck.h"

namespace tovan {

using phys::HBARC;                             // MeV fm
constexpr double kM = phys::kProtonMass;       // nucleon mass, fm⁻¹ (938.3 MeV)
constexpr double kM2 = kM * kM;                // its square
constexpr double kM4 = 4 * kM2;                // four times its square

// Run quantities in fm⁻¹ (squares in fm⁻²), set once after the header.
struct RunConstants {
  double pi = 0;
  double EB = 0;        // binding shift
  double kF = 0, kF2 = 0;
  double N0 = 0;        // nucleon normalisation (0.75/π)/k_F³
  double E = 0, E2 = 0; // incident lepton energy
  int32_t nOmega = 0;   // points of the scan (0: none)
};
RunConstants runConstants(const Deck& d);

// Kinematics and final-energy grid of one energy transfer.
struct OmegaPoint {
  double omega = 0;     // ω in MeV as scanned
  double wp = 0;        // ω' in fm⁻¹
  double omegaOut = 0;  // printed ω, ω'·HBARC
  double Ep = 0;        // scattered lepton energy E'
  double q = 0, q2 = 0; // momentum transfer; q² keeps its computed sign
  double theta = 0;     // scattering angle in degrees
  double Emin = 0;      // lower end of the final-nucleon energy
  double Emax = 0;      // upper end, raised by h/30
  int32_t N = 0;        // even interval count
  double h = 0;         // step
  int32_t points = 0;   // grid points (0: none)
  bool skipped = false; // empty range: nothing written for this ω
};

// Lepton kinematics, final-energy range and grid at the energy transfer
// omega (MeV). The earlier form has no FACMIN and holds E_min at or above
// the Fermi energy.
OmegaPoint omegaPoint(const Deck& d, const RunConstants& rc, double omega, Form form);

// The kinematics block on the screen for a processed ω.
void writeKinematics(int unit, const OmegaPoint& w);

}  // namespace tovan
