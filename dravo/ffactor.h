#pragma once
// dravo's nucleon form factors: the shared form-factor core with the six
// couplings of the singlet, isovector and octet currents taken from the
// caller and the axial mass from slot 10 of ffactors. Publishes the nine
// per-current form factors in slots 1-9 of ffactors.
#include <cstdint>

#include "dravo/blocks.h"

namespace dravo {

// F1 (Dirac), F2 (Pauli), G1 (axial): the coupled combinations of the
// nucleon INUC (1 proton; any other value the neutron combination) at QNU2
// (fm^-2), whatever IFLAG; FCOUP = phys::kWeakFCOUP when IFLAG != 0, else
// alpha^2/(QNU2*QNU2). CPA0, CPA3, CPA8 are the axial couplings
// gamma_0, gamma_3, gamma_8; CPV0, CPV3, CPV8 the vector couplings beta_0,
// beta_3, beta_8. Reads slot 10 of ffb (AXMASS, MeV) and writes slots 1-9.
void ffactor(const int32_t& IDIP, const int32_t& INUC, const int32_t& IFLAG, const double& QNU2,
             double& F1, double& F2, double& G1, double& FCOUP, const double& MUS,
             const double& GAS, const double& CPA0, const double& CPA3, const double& CPA8,
             const double& CPV0, const double& CPV3, const double& CPV8, ffactors& ffb);

}  // namespace dravo
