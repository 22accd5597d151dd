// dravo's nucleon form factors: couplings from the caller, the axial mass
// from the run's settings, the per-current form factors in the result.
#include <gtest/gtest.h>

#include <cmath>

#include "dravo/ffactor.h"

namespace {

using Out = dravo::FormFactors;

// Couplings as the deck holds them: vector beta_0, beta_3, beta_8, then
// axial gamma_0, gamma_3, gamma_8.
struct Couplings {
  double cpv[3];
  double cpa[3];
};

// The neutral-current couplings of the tovan variant.
const Couplings kNC = {{-0.5, 0.5340000092983246, 0.30830505464918084},
                       {0.5, -1.0, -0.5773502795520422}};

Out call(int32_t IDIP, int32_t INUC, int32_t IFLAG, double QNU2, const Couplings& c,
         double AXMASS = 1030, double MUS = 0, double GAS = 0) {
  dravo::FormFactorRun run;
  run.option.IDIP = IDIP;
  run.INUC = INUC;
  run.IFLAG = IFLAG;
  run.MUS = MUS;
  run.GAS = GAS;
  run.AXMASS = AXMASS;
  const ff::Couplings cc = {{c.cpv[0], c.cpv[1], c.cpv[2]}, {c.cpa[0], c.cpa[1], c.cpa[2]}};
  return dravo::ffactor(run, cc, QNU2);
}

// F1, F2 and G of current j (0 singlet, 1 isovector, 2 octet).
const dravo::CurrentFF& current(const Out& o, int j) {
  const dravo::CurrentFF* c[3] = {&o.currents.singlet, &o.currents.isovector, &o.currents.octet};
  return *c[j];
}

// Charges c_j, moments k_j and axial charges g_j of the singlet, isovector
// and octet currents.
const double c_j[3] = {1, 0.5, 0.8660253882408142};
const double k_j[3] = {-0.12019000000000002, 1.852945, -0.10408759141266348};
const double g_j[3] = {0.18333333730697632, 0.6299999952316284, 0.15877133031808746};

// With AXMASS = 1030 MeV and the neutral-current couplings the weak values of
// tovan's variant come out: at QNU2 = 0 the form factors are plain sums of
// the couplings times the charges, and at QNU2 = -1 fm^-2 the known values of
// tovan's Ffactor.KnownValuesAtZeroAndMinusOneFm2.
TEST(DravoFfactor, NeutralCurrentCouplingsGiveTheWeakValues) {
  const Out p = call(1, 1, 1, 0.0, kNC);
  const double* be = kNC.cpv;
  const double* ga = kNC.cpa;
  EXPECT_DOUBLE_EQ(p.F1, be[0] * c_j[0] + be[1] * c_j[1] + be[2] * c_j[2]);
  EXPECT_DOUBLE_EQ(p.F2, be[0] * k_j[0] + be[1] * k_j[1] + be[2] * k_j[2]);
  EXPECT_DOUBLE_EQ(p.G1, ga[0] * g_j[0] + ga[1] * g_j[1] + ga[2] * g_j[2]);
  EXPECT_NEAR(p.F1, 0.034, 5e-4);
  EXPECT_NEAR(p.F2, 1.0175, 5e-5);
  EXPECT_NEAR(p.G1, -0.63, 5e-3);
  EXPECT_EQ(p.FCOUP, 0.1323386071156492);

  const Out n = call(1, 2, 1, 0.0, kNC);
  EXPECT_DOUBLE_EQ(n.F1, be[0] * c_j[0] - be[1] * c_j[1] + be[2] * c_j[2]);
  EXPECT_NEAR(n.F1, -0.5, 5e-4);
  EXPECT_NEAR(n.F2, -0.9615, 5e-5);
  EXPECT_NEAR(n.G1, 0.63, 5e-3);

  const Out q = call(1, 1, 1, -1.0, kNC);
  EXPECT_NEAR(q.F1, 0.0405, 5e-5);
  EXPECT_NEAR(q.F2, 0.9039, 5e-5);
  EXPECT_NEAR(q.G1, -0.5862, 5e-5);
}

// No electromagnetic branch: IFLAG = 0 changes FCOUP alone, to the
// constant over the square of QNU2.
TEST(DravoFfactor, ElectromagneticFlagChangesOnlyTheCoupling) {
  for (double QNU2 : {-1.0, -0.3, 0.2}) {
    const Out w = call(1, 1, 1, QNU2, kNC);
    const Out e = call(1, 1, 0, QNU2, kNC);
    EXPECT_EQ(e.F1, w.F1);
    EXPECT_EQ(e.F2, w.F2);
    EXPECT_EQ(e.G1, w.G1);
    EXPECT_EQ(e.FCOUP, 5.324825041090917e-05 / (QNU2 * QNU2));
  }
  EXPECT_EQ(call(1, 1, 0, 0.0, kNC).FCOUP, INFINITY);
}

// The per-current form factors depend on IDIP, QNU2, MUS, GAS and AXMASS but
// never on the couplings, the process or the nucleon.
TEST(DravoFfactor, PerCurrentFormFactorsIgnoreTheCouplings) {
  const Couplings other = {{-4.0, 5.0, -6.0}, {1.0, 2.0, 3.0}};
  for (int32_t IDIP : {0, 1}) {
    const Out a = call(IDIP, 1, 1, -0.7, kNC, 1030, 0.3, -0.2);
    const Out b = call(IDIP, 2, 0, -0.7, other, 1030, 0.3, -0.2);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(current(a, j).F1, current(b, j).F1) << j;
      EXPECT_EQ(current(a, j).F2, current(b, j).F2) << j;
      EXPECT_EQ(current(a, j).G, current(b, j).G) << j;
    }
  }
}

// Without fall-offs the per-current form factors are c_j + tau k_j/(1 + tau), k_j/(1 + tau)
// and g_j, the singlet entries shifted by MUS and GAS; F1, F2, G1 are the
// coupled sums of these.
TEST(DravoFfactor, NoDipoleSlotsHoldTheBareCurrents) {
  const double MUS = 0.25, GAS = -0.1, QNU2 = -2.0;
  const double Q2 = 2.0 * 197.3 * 197.3;
  const double tau = Q2 / (4 * 939.0 * 939.0);
  double k[3] = {MUS + k_j[0], k_j[1], k_j[2]};
  double g[3] = {GAS + g_j[0], g_j[1], g_j[2]};
  const Couplings cc = {{-0.5, 1.0, 0.75}, {0.5, -1.0, 0.25}};
  const Out o = call(0, 1, 1, QNU2, cc, 1030, MUS, GAS);
  double F1 = 0, F2 = 0, G1 = 0;
  for (int j = 0; j < 3; ++j) {
    const dravo::CurrentFF& f = current(o, j);
    EXPECT_NEAR(f.F1, c_j[j] + tau * k[j] / (1 + tau), 1e-15) << j;
    EXPECT_NEAR(f.F2, k[j] / (1 + tau), 1e-15) << j;
    EXPECT_EQ(f.G, g[j]) << j;
    F1 += cc.cpv[j] * f.F1;
    F2 += cc.cpv[j] * f.F2;
    G1 += cc.cpa[j] * f.G;
  }
  EXPECT_NEAR(o.F1, F1, 1e-15);
  EXPECT_NEAR(o.F2, F2, 1e-15);
  EXPECT_NEAR(o.G1, G1, 1e-15);
}

// The axial mass is given in MeV: G = g_j/(1 + Q^2/M_A^2)^2.
TEST(DravoFfactor, AxialMassInMeV) {
  const double QNU2 = -1.0, Q2 = 197.3 * 197.3;
  for (double MA : {800.0, 1030.0, 1350.0}) {
    const Out o = call(1, 1, 1, QNU2, kNC, MA);
    const double GA = 1 / ((1 + Q2 / (MA * MA)) * (1 + Q2 / (MA * MA)));
    EXPECT_NEAR(o.currents.isovector.G, g_j[1] * GA, 1e-14) << MA;
  }
  // AXMASS = 0: no axial form factor at Q^2 != 0, NaN at Q^2 = 0
  const Out o = call(1, 1, 1, -1.0, kNC, 0);
  EXPECT_EQ(o.G1, 0.0);
  EXPECT_EQ(o.currents.isovector.G, 0.0);
  EXPECT_TRUE(std::isnan(call(1, 1, 1, 0.0, kNC, 0).G1));
}

// Any nucleon index other than 1 returns the neutron combination.
TEST(DravoFfactor, OtherIndicesTakeTheNeutron) {
  const Couplings cc = {{0.2, 0.9, 0.6}, {0.3, 1.1, -0.4}};
  const Out n = call(1, 2, 1, -0.5, cc);
  const Out p = call(1, 1, 1, -0.5, cc);
  EXPECT_NE(n.F1, p.F1);
  for (int32_t INUC : {0, 3, -1, -2}) {
    const Out o = call(1, INUC, 1, -0.5, cc);
    EXPECT_EQ(o.F1, n.F1) << INUC;
    EXPECT_EQ(o.F2, n.F2) << INUC;
    EXPECT_EQ(o.G1, n.G1) << INUC;
  }
}

}  // namespace
