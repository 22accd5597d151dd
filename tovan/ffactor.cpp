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

void ffactor(const int32_t& IDIP, const int32_t& INUC, const int32_t& IFLAG, const double& QNU2,
             double& F1, double& F2, double& G1, double& FCOUP, const double& MUS,
             const double& GAS) {
  // The weak combinations are formed in the electromagnetic case too.
  const ff::Core c = ff::ffcore(IDIP, INUC, QNU2, MUS, GAS, kAxialMass2, kNeutralCurrent);
  if (IFLAG != 0) {
    const int n = ff::nucleonSlot(INUC);
    F1 = c.FF1[n];
    F2 = c.FF2[n];
    G1 = c.GG1[n];
    FCOUP = phys::kWeakFCOUP;
  } else {
    F1 = c.EFF1;
    F2 = c.EFF2 * c.kappa;
    G1 = 0;
    FCOUP = (phys::kAlpha2 / QNU2) / QNU2;
  }
}

}  // namespace tovan
