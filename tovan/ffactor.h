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

// F1 (Dirac), F2 (Pauli), G1 (axial) and FCOUP for the nucleon INUC (1 or 2)
// at QNU2 (fm⁻²). IFLAG = 0: electromagnetic values, G1 = 0 and the Mott-like
// coupling (fm⁴); otherwise the weak neutral-current values.
void ffactor(const int32_t& IDIP, const int32_t& INUC, const int32_t& IFLAG, const double& QNU2,
             double& F1, double& F2, double& G1, double& FCOUP, const double& MUS,
             const double& GAS);

}  // namespace tovan
