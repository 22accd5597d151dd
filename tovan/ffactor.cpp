#include "tovan/ffactor.h"

#include "common/constants.h"

namespace tovan {

namespace {
// 1 - 2 sin²θ_W with the single-precision sin²θ_W = 0.233, and 1/√3 from the
// single-precision √3.
constexpr double kOneMinus2SinW2 = 1 - 2 * double(0.233f);
constexpr double kInvSqrt3 = 0.5773502795520422;
}  // namespace

const ff::Couplings kNeutralCurrent = {
    {-0.5, kOneMinus2SinW2, kOneMinus2SinW2 * kInvSqrt3},  // vector β_0, β_3, β_8
    {0.5, -1.0, -kInvSqrt3},                               // axial γ_0, γ_3, γ_8
};

FormFactors ffactor(const FormFactorInput& in) {
  // The weak combinations are formed in the electromagnetic case too.
  const ff::Core c =
      ff::ffcore(in.IDIP, in.INUC, in.QNU2, in.MUS, in.GAS, kAxialMass2, kNeutralCurrent);
  FormFactors f;
  if (in.IFLAG != 0) {
    const int n = ff::nucleonSlot(in.INUC);
    f.F1 = c.FF1[n];
    f.F2 = c.FF2[n];
    f.G1 = c.GG1[n];
    f.FCOUP = phys::kWeakFCOUP;
  } else {
    f.F1 = c.EFF1;
    f.F2 = c.EFF2 * c.kappa;
    f.G1 = 0;
    f.FCOUP = (phys::kAlpha2 / in.QNU2) / in.QNU2;
  }
  return f;
}

}  // namespace tovan
