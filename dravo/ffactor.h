#pragma once
// dravo's nucleon form factors: the shared form-factor core with the six
// couplings of the singlet, isovector and octet currents taken from the
// caller and the axial mass from the deck. Returns the coupled combinations
// and the per-current form factors that the exchange terms read.
#include <cstdint>

#include "common/ffcore.h"

namespace dravo {

// What stays the same over the calls of a run: the option code, the nucleon
// index, the process flag, the singlet shifts and the axial mass (MeV).
struct FormFactorRun {
  ff::Option option;  // the dipole switch IDIP and the code of the overrides
  int32_t INUC = 1, IFLAG = 1;
  double MUS = 0, GAS = 0;
  double AXMASS = 0;
};

// F1, F2 and G of one current.
struct CurrentFF {
  double F1 = 0, F2 = 0, G = 0;
};
// Those of the singlet, isovector and octet currents.
struct CurrentFormFactors {
  CurrentFF singlet, isovector, octet;
};

// F1 (Dirac), F2 (Pauli), G1 (axial): the coupled combinations of the
// nucleon INUC (1 proton; any other value the neutron combination), whatever
// IFLAG; FCOUP = phys::kWeakFCOUP when IFLAG != 0, else alpha^2/(QNU2*QNU2);
// and the form factors of the singlet, isovector and octet currents.
struct FormFactors {
  double F1 = 0, F2 = 0, G1 = 0, FCOUP = 0;
  CurrentFormFactors currents;
};

FormFactors ffactor(const FormFactorRun& run, const ff::Couplings& c, double QNU2);

}  // namespace dravo
