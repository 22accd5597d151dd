#include "dravo/ffactor.h"

#include "common/constants.h"
#include "common/ffcore.h"

namespace dravo {

void ffactor(const int32_t& IDIP, const int32_t& INUC, const int32_t& IFLAG, const double& QNU2,
             double& F1, double& F2, double& G1, double& FCOUP, const double& MUS,
             const double& GAS, const double& CPA0, const double& CPA3, const double& CPA8,
             const double& CPV0, const double& CPV3, const double& CPV8, ffactors& ffb) {
  const ff::Couplings c = {{CPV0, CPV3, CPV8}, {CPA0, CPA3, CPA8}};
  // The axial mass is held in MeV, so M_A^2 is in MeV^2 like Q^2.
  const double AXMASS = ffb.slot[9];
  const ff::Core r = ff::ffcore(IDIP, INUC, QNU2, MUS, GAS, AXMASS * AXMASS, c);

  // Per-current form factors for the exchange terms: F1, F2, G of the
  // singlet, isovector and octet currents.
  for (int j = 0; j < 3; ++j) {
    ffb.slot[3 * j] = r.F1J[j];
    ffb.slot[3 * j + 1] = r.F2J[j];
    ffb.slot[3 * j + 2] = r.GJ[j];
  }

  // No electromagnetic branch: the coupled combinations are returned for
  // either process; a nucleon index other than 1 takes the neutron's.
  const int n = ff::nucleonSlot(INUC);
  F1 = r.FF1[n];
  F2 = r.FF2[n];
  G1 = r.GG1[n];
  if (IFLAG != 0)
    FCOUP = phys::kWeakFCOUP;
  else
    FCOUP = phys::kAlpha2 / (QNU2 * QNU2);
}

}  // namespace dravo
