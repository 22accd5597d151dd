#include "dravo/ffactor.h"

#include "common/constants.h"

namespace dravo {

FormFactors ffactor(const FormFactorRun& run, const ff::Couplings& c, double QNU2) {
  // The axial mass is held in MeV, so M_A^2 is in MeV^2 like Q^2.
  const double AXMASS = run.AXMASS;
  const ff::Core r =
      ff::ffcore(run.option.IDIP, run.INUC, QNU2, run.MUS, run.GAS, AXMASS * AXMASS, c);

  FormFactors f;
  // Per-current form factors for the exchange terms.
  CurrentFF* currents[3] = {&f.currents.singlet, &f.currents.isovector, &f.currents.octet};
  for (int j = 0; j < 3; ++j) {
    currents[j]->F1 = r.F1J[j];
    currents[j]->F2 = r.F2J[j];
    currents[j]->G = r.GJ[j];
  }

  // No electromagnetic branch: the coupled combinations are returned for
  // either process; a nucleon index other than 1 takes the neutron's.
  const int n = ff::nucleonSlot(run.INUC);
  f.F1 = r.FF1[n];
  f.F2 = r.FF2[n];
  f.G1 = r.GG1[n];
  if (run.IFLAG != 0)
    f.FCOUP = phys::kWeakFCOUP;
  else
    f.FCOUP = phys::kAlpha2 / (QNU2 * QNU2);
  return f;
}

}  // namespace dravo
