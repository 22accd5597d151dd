#pragma once
// The core of the nucleon form-factor routine `ffactor` shared by tovan and
// dravo: dipole and axial fall-offs, the electromagnetic Sachs form factors
// (Galster form for the neutron's electric one), the per-current form factors
// of the singlet (0), isovector (3) and octet (8) currents, and their weak
// combinations for proton and neutron. Each program's variant chooses its
// couplings and axial mass and picks its outputs from the result.
#include <cstdint>

namespace ff {

// Couplings of the three currents, in the order singlet, isovector, octet.
struct Couplings {
  double beta[3];   // vector couplings β_0, β_3, β_8
  double gamma[3];  // axial couplings γ_0, γ_3, γ_8
};

// Everything the core forms for one call.
struct Core {
  double QQ = 0;      // Q² = -QNU2·ħc² in MeV² (positive when space-like)
  double GA = 0;      // axial fall-off
  double GD = 0;      // dipole fall-off
  double tau = 0;     // Q²/4M²
  double kappa = 0;   // anomalous moment of the nucleon asked for
  double charge = 0;  // its charge
  double GM = 0, GE = 0;  // Sachs magnetic and electric form factors
  double EFF1 = 0;    // electromagnetic Dirac form factor
  double EFF2 = 0;    // electromagnetic Pauli form factor divided by kappa
  // Per-current form factors, index 0 singlet, 1 isovector, 2 octet.
  double F1J[3] = {0, 0, 0};
  double F2J[3] = {0, 0, 0};
  double GJ[3] = {0, 0, 0};
  // Weak combinations, index 0 proton, 1 neutron.
  double FF1[2] = {0, 0};
  double FF2[2] = {0, 0};
  double GG1[2] = {0, 0};
};

// Runs the core for the dipole switch IDIP (0 removes both fall-offs), the
// nucleon INUC (1 proton; 2 neutron with the Galster electric form factor;
// any other value neutron constants without it), the squared four-momentum
// transfer QNU2 in fm⁻², the singlet shifts MUS and GAS, the squared axial
// mass MA2 in MeV² and the couplings.
Core ffcore(int32_t IDIP, int32_t INUC, double QNU2, double MUS, double GAS, double MA2,
            const Couplings& c);

// Nucleon slot (0 proton, 1 neutron) of the weak combinations for INUC:
// 1 is the proton, anything else the neutron.
inline int nucleonSlot(int32_t INUC) { return INUC == 1 ? 0 : 1; }

// Form-factor option code of the deck: the dipole switch and the code used
// for the overrides (a negative code means no dipole fall-off, then its
// absolute value is the code). Settled once per run.
struct Option {
  int32_t IFF = 0;   // normalised code
  int32_t IDIP = 1;  // 1, or 0 when the deck's code was negative
};
Option settleOption(int32_t IFF);

// Replaces the returned form factors as the normalised code asks: 2 F1 = 0,
// 3 F2 = 0, 4 F1 = -F2, 5 F1 = F2 = 1e-20 and G1 = 1, 6 G1 = 0.
void applyOverride(int32_t IFF, double& F1, double& F2, double& G1);

}  // namespace ff
