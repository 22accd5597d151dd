// The core of the nucleon form-factor routine. Checked against values worked
// out by hand from the dipole and Galster forms and against the identities
// that tie the Dirac and Pauli form factors to the Sachs ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "common/ffcore.h"

namespace {

// Neutral-current couplings (singlet, isovector, octet).
const ff::Couplings kNC = {{-0.5, 0.5340000092983246, 0.30830505464918084},
                           {0.5, -1.0, -0.5773502795520422}};
const double kMA2 = 1060900;  // (1030 MeV)²

TEST(FormFactorCore, AtZeroTransferTheCurrentsAreTheirCharges) {
  ff::Core c = ff::ffcore(1, 1, 0.0, 0.0, 0.0, kMA2, kNC);
  EXPECT_EQ(c.GD, 1.0);
  EXPECT_EQ(c.GA, 1.0);
  EXPECT_EQ(c.tau, 0.0);
  const double c_j[3] = {1, 0.5, 0.8660253882408142};
  const double k_j[3] = {-0.12019000000000002, 1.852945, -0.10408759141266348};
  const double g_j[3] = {0.18333333730697632, 0.6299999952316284, 0.15877133031808746};
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(c.F1J[j], c_j[j]) << j;
    EXPECT_EQ(c.F2J[j], k_j[j]) << j;
    EXPECT_EQ(c.GJ[j], g_j[j]) << j;
  }
  // The singlet anomalous moment is the sum of the nucleon moments.
  EXPECT_EQ(1.79285 + -1.91304, k_j[0]);
  // Electromagnetic values at Q² = 0: charge and anomalous moment.
  EXPECT_EQ(c.EFF1, 1.0);
  EXPECT_DOUBLE_EQ(c.EFF2 * c.kappa, 1.79285);
  ff::Core n = ff::ffcore(1, 2, 0.0, 0.0, 0.0, kMA2, kNC);
  EXPECT_EQ(n.EFF1, 0.0);
  EXPECT_DOUBLE_EQ(n.EFF2 * n.kappa, -1.91304);
}

TEST(FormFactorCore, SingletShifts) {
  ff::Core c = ff::ffcore(1, 1, 0.0, 0.25, -0.5, kMA2, kNC);
  EXPECT_DOUBLE_EQ(c.F2J[0], 0.25 - 0.12019000000000002);
  EXPECT_DOUBLE_EQ(c.GJ[0], -0.5 + 0.18333333730697632);
  EXPECT_EQ(c.F2J[1], 1.852945);  // the other currents are not shifted
}

TEST(FormFactorCore, DipoleAndAxialFallOffs) {
  // QNU2 = -1 fm⁻²: Q² = 197.3² MeV².
  const double Q2 = 197.3 * 197.3;
  ff::Core c = ff::ffcore(1, 1, -1.0, 0.0, 0.0, kMA2, kNC);
  EXPECT_NEAR(c.QQ, Q2, 1e-9);
  EXPECT_NEAR(c.GD, std::pow(1 + Q2 / (840.0 * 840.0), -2), 1e-14);
  EXPECT_NEAR(c.GA, std::pow(1 + Q2 / (1030.0 * 1030.0), -2), 1e-14);
  EXPECT_NEAR(c.tau, Q2 / (4 * 939.0 * 939.0), 1e-15);
  // An axial mass of 0: no axial form factor at Q² ≠ 0, NaN at Q² = 0.
  EXPECT_EQ(ff::ffcore(1, 1, -1.0, 0.0, 0.0, 0.0, kNC).GA, 0.0);
  EXPECT_TRUE(std::isnan(ff::ffcore(1, 1, 0.0, 0.0, 0.0, 0.0, kNC).GA));
  // Time-like transfer at the dipole pole: G_D infinite, no message.
  EXPECT_TRUE(std::isinf(ff::ffcore(1, 1, 705600.0 / (197.3 * 197.3), 0, 0, kMA2, kNC).GD));
}

TEST(FormFactorCore, DipoleSwitchRemovesBothFallOffs) {
  ff::Core c = ff::ffcore(0, 1, -1.0, 0.0, 0.0, kMA2, kNC);
  EXPECT_EQ(c.GD, 1.0);
  EXPECT_EQ(c.GA, 1.0);
  const double tau = c.tau;
  EXPECT_DOUBLE_EQ(c.F2J[1], 1.852945 / (1 + tau));
  EXPECT_DOUBLE_EQ(c.F1J[1], 0.5 + tau * 1.852945 / (1 + tau));
  EXPECT_EQ(c.GJ[1], 0.6299999952316284);
}

TEST(FormFactorCore, SachsIdentities) {
  // F1 = (G_E + τG_M)/(1 + τ) and κF2 = (G_M - G_E)/(1 + τ), so
  // F1 + κF2 = G_M and F1 - τκF2 = G_E, for both nucleons.
  for (double QNU2 : {-0.5, -1.0, -4.0}) {
    for (int INUC : {1, 2}) {
      ff::Core c = ff::ffcore(1, INUC, QNU2, 0.0, 0.0, kMA2, kNC);
      const double F1 = c.EFF1, F2 = c.EFF2 * c.kappa;
      const double GD = std::pow(1 + c.QQ / 705600, -2);
      const double mu = INUC == 1 ? 2.79285 : -1.91304;
      EXPECT_NEAR(F1 + F2, mu * GD, 1e-14) << QNU2 << " " << INUC;
      const double GE = INUC == 1 ? GD : 1.91304 * c.tau / (1 + 5.6 * c.tau) * GD;  // Galster
      EXPECT_NEAR(F1 - c.tau * F2, GE, 1e-6) << QNU2 << " " << INUC;
    }
  }
  // Only the neutron index 2 takes the Galster form; another index has no
  // electric form factor.
  EXPECT_EQ(ff::ffcore(1, 3, -1.0, 0.0, 0.0, kMA2, kNC).GE, 0.0);
  EXPECT_NE(ff::ffcore(1, 2, -1.0, 0.0, 0.0, kMA2, kNC).GE, 0.0);
}

TEST(FormFactorCore, WeakCombinationsAndCouplingIndependence) {
  ff::Core c = ff::ffcore(1, 1, -1.0, 0.0, 0.0, kMA2, kNC);
  // Proton and neutron differ only in the sign of the isovector term.
  EXPECT_NEAR(c.FF1[0] - c.FF1[1], 2 * kNC.beta[1] * c.F1J[1], 1e-15);
  EXPECT_NEAR(c.GG1[0] - c.GG1[1], 2 * kNC.gamma[1] * c.GJ[1], 1e-15);
  EXPECT_NEAR(c.FF2[0] + c.FF2[1], 2 * (kNC.beta[0] * c.F2J[0] + kNC.beta[2] * c.F2J[2]), 1e-15);
  // The per-current form factors do not depend on the couplings.
  const ff::Couplings other = {{1, 2, 3}, {4, 5, 6}};
  ff::Core d = ff::ffcore(1, 1, -1.0, 0.0, 0.0, kMA2, other);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(c.F1J[j], d.F1J[j]);
    EXPECT_EQ(c.F2J[j], d.F2J[j]);
    EXPECT_EQ(c.GJ[j], d.GJ[j]);
  }
}

TEST(FormFactorCore, GalsterElectricFormFactorExact) {
  // G_E = -(κτ/(1 + 5.599999904632568 τ))·G_D for the neutron (the single-
  // precision 5.6), to the last bit against the independent evaluation in
  // tests/tovan/reference (check_cases.py --values); the double 5.6 would
  // move the last bits. The electromagnetic Dirac and Pauli form factors
  // follow from it with the Sachs relations.
  struct Case {
    double QNU2, GE, EFF1, F2;
  } cases[] = {
      {-1.0, 0.017860622294618128, -0.001091893852323149, -1.717132786751629},
      {-4.0, 0.045446197421715545, -0.010760835440542686, -1.2731151133907135},
  };
  for (const Case& c : cases) {
    ff::Core n = ff::ffcore(1, 2, c.QNU2, 0.0, 0.0, kMA2, kNC);
    EXPECT_EQ(n.GE, c.GE) << c.QNU2;
    EXPECT_EQ(n.EFF1, c.EFF1) << c.QNU2;
    EXPECT_EQ(n.EFF2 * n.kappa, c.F2) << c.QNU2;
  }
}

TEST(FormFactorOption, SettlingAndOverrides) {
  struct Case {
    int32_t deck;
    int32_t IFF, IDIP;
  } cases[] = {{-4, 4, 0}, {-6, 6, 0}, {0, 0, 1}, {1, 1, 1}, {7, 7, 1}, {5, 5, 1}, {-1, 1, 0}};
  for (const Case& c : cases) {
    ff::Option o = ff::settleOption(c.deck);
    EXPECT_EQ(o.IFF, c.IFF) << c.deck;
    EXPECT_EQ(o.IDIP, c.IDIP) << c.deck;
  }
  // The most negative code has no absolute value in 32 bits: it stays as it
  // is, matches no option and still removes the dipole fall-off.
  ff::Option m = ff::settleOption(INT32_MIN);
  EXPECT_EQ(m.IDIP, 0);
  EXPECT_EQ(m.IFF, INT32_MIN);

  struct Override {
    int32_t IFF;
    double F1, F2, G1;
  } overrides[] = {
      {2, 0, 2, 3}, {3, 1, 0, 3}, {4, -2, 2, 3}, {5, 1e-20, 1e-20, 1}, {6, 1, 2, 0},
      {0, 1, 2, 3}, {1, 1, 2, 3},  {7, 1, 2, 3},
  };
  for (const Override& o : overrides) {
    double F1 = 1, F2 = 2, G1 = 3;
    ff::applyOverride(o.IFF, F1, F2, G1);
    EXPECT_EQ(F1, o.F1) << o.IFF;
    EXPECT_EQ(F2, o.F2) << o.IFF;
    EXPECT_EQ(G1, o.G1) << o.IFF;
  }
}

}  // namespace
