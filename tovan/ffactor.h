#pragma once
// tovan's nucleon form factors: the weak neutral-current form factors with
// fixed couplings, or the electromagnetic ones, and the coupling factor of
// the cross section.
#include <cstdint>

#include "common/ffcore.h"

namespace tovan {

// Neutral-current couplings of the singlet, isovector and octet currents.
extern const ff::Couplings kNeutralCurrent;
// Squared axial dipole mass, (1030 MeV)² in MeV².
constexpr double kAxialMass2 = 1060900;

// One call: the dipole switch, the nucleon INUC (1 or 2), the process flag,
// the squared four-momentum transfer QNU2 (fm⁻²) and the singlet shifts.
struct FormFactorInput {
  int32_t IDIP = 1, INUC = 1, IFLAG = 0;
  double QNU2 = 0;
  double MUS = 0, GAS = 0;
};

// F1 (Dirac), F2 (Pauli), G1 (axial) and the coupling factor FCOUP.
struct FormFactors {
  double F1 = 0, F2 = 0, G1 = 0, FCOUP = 0;
};

// IFLAG = 0: electromagnetic values, G1 = 0 and the Mott-like coupling
// (fm⁴); otherwise the weak neutral-current values.
FormFactors ffactor(const FormFactorInput& in);

}  // namespace tovan
