#include "common/ffcore.h"

#include "common/constants.h"

namespace ff {

namespace {

// Dirac charges c_j of the singlet, isovector and octet currents (the octet
// one is the single-precision sqrt(3)/2).
constexpr double kF1J[3] = {1, 0.5, double(0.8660254f)};
// Anomalous moments of proton and neutron; k_j of the currents, the singlet
// one the sum of the two nucleon moments, shifted by MUS.
constexpr double kProtonMoment = 1.79285;
constexpr double kNeutronMoment = -1.91304;
constexpr double kSingletMoment = kProtonMoment + kNeutronMoment;
constexpr double kF2J3 = 1.852945;
constexpr double kF2J8 = -0.10408759141266348;
// Axial charges g_j (single-precision values); the singlet one is shifted by GAS.
constexpr double kSingletAxial = double(0.18333334f);
constexpr double kG1J3 = double(0.63f);
constexpr double kG1J8 = 0.15877133031808746;

constexpr double kHbarc = phys::kFormFactorHbarc;  // MeV fm, this routine's own value
constexpr double kMass = phys::kFormFactorMass;     // MeV
constexpr double kDipole2 = 705600;   // (840 MeV)²
constexpr double kGalster = double(5.6f);

}  // namespace

Core ffcore(int32_t IDIP, int32_t INUC, double QNU2, double MUS, double GAS, double MA2,
            const Couplings& c) {
  Core r;
  // Space-like transfers give a positive Q² in MeV².
  r.QQ = -((QNU2 * kHbarc) * kHbarc);
  double tA = r.QQ / MA2 + 1;
  r.GA = (1 / tA) / tA;
  double tD = r.QQ / kDipole2 + 1;
  r.GD = (1 / tD) / tD;
  r.tau = ((r.QQ * 0.25) / kMass) / kMass;
  if (INUC == 1) {
    r.kappa = kProtonMoment;
    r.charge = 1;
  } else {
    r.kappa = kNeutronMoment;
    r.charge = 0;
  }
  if (IDIP == 0) {
    r.GD = 1;
    r.GA = 1;
  }
  const double tau = r.tau;
  r.GM = (r.kappa + r.charge) * r.GD;
  if (INUC == 2)
    r.GE = -(((r.kappa * tau) / (tau * kGalster + 1)) * r.GD);  // Galster
  else
    r.GE = r.charge * r.GD;
  r.EFF1 = (r.GE + r.GM * tau) / (1 + tau);
  r.EFF2 = ((r.GM - r.GE) / (1 + tau)) / r.kappa;

  const double F2J[3] = {MUS + kSingletMoment, kF2J3, kF2J8};
  const double G1J[3] = {GAS + kSingletAxial, kG1J3, kG1J8};
  for (int j = 0; j < 3; ++j) {
    r.F2J[j] = (F2J[j] / (1 + tau)) * r.GD;
    r.F1J[j] = kF1J[j] * r.GD + tau * r.F2J[j];
    r.GJ[j] = G1J[j] * r.GA;
  }

  // The isovector current enters the proton with +, the neutron with -.
  const double* b = c.beta;
  const double* g = c.gamma;
  r.FF1[0] = b[0] * r.F1J[0] + b[1] * r.F1J[1] + b[2] * r.F1J[2];
  r.FF1[1] = b[0] * r.F1J[0] - b[1] * r.F1J[1] + b[2] * r.F1J[2];
  r.FF2[0] = b[0] * r.F2J[0] + b[1] * r.F2J[1] + b[2] * r.F2J[2];
  r.FF2[1] = b[0] * r.F2J[0] - b[1] * r.F2J[1] + b[2] * r.F2J[2];
  r.GG1[0] = g[0] * r.GJ[0] + g[1] * r.GJ[1] + g[2] * r.GJ[2];
  r.GG1[1] = g[0] * r.GJ[0] - g[1] * r.GJ[1] + g[2] * r.GJ[2];
  return r;
}

Option settleOption(int32_t IFF) {
  Option o;
  o.IDIP = 1;
  o.IFF = IFF;
  if (IFF < 0) {
    o.IDIP = 0;
    // Absolute value in 32-bit wrap-around: the most negative code stays
    // negative and then matches no option.
    o.IFF = static_cast<int32_t>(0u - static_cast<uint32_t>(IFF));
  }
  return o;
}

void applyOverride(int32_t IFF, double& F1, double& F2, double& G1) {
  switch (IFF) {
    case 2: F1 = 0; break;
    case 3: F2 = 0; break;
    case 4: F1 = -F2; break;
    case 5:
      F1 = 1e-20;
      F2 = 1e-20;
      G1 = 1;
      break;
    case 6: G1 = 0; break;
    default: break;
  }
}

}  // namespace ff
