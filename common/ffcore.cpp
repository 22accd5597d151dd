#include "common/ffcore.h"

namespace ff {

namespace {

// Dirac charges c_j of the singlet, isovector and octet currents (the octet
// one is the single-precision sqrt(3)/2).
constexpr double kF1J[3] = {1, 0.5, 0.8660253882408142};
// Anomalous moments k_j; the singlet one is the sum of the proton and
// neutron moments, 1.79285 - 1.91304, shifted by MUS.
constexpr double kSingletMoment = -0.12019000000000002;
constexpr double kF2J3 = 1.852945;
constexpr double kF2J8 = -0.10408759141266348;
// Axial charges g_j (single-precision values); the singlet one is shifted by GAS.
constexpr double kSingletAxial = 0.18333333730697632;
constexpr double kG1J3 = 0.6299999952316284;
constexpr double kG1J8 = 0.15877133031808746;

constexpr double kHbarc = 197.3;      // MeV fm, this routine's own value
constexpr double kMass = 939;         // MeV
constexpr double kDipole2 = 705600;   // (840 MeV)²
constexpr double kGalster = 5.599999904632568;  // single-precision 5.6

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
    r.kappa = 1.79285;
    r.charge = 1;
  } else {
    r.kappa = -1.91304;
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

}  // namespace ff
