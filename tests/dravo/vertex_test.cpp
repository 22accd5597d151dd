// The momentum-transfer grid, the lepton kinematics and nucleon geometry of a
// grid point, and the vertex coefficients with the option overrides.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "loops_fixture.h"

namespace {

using namespace dravo;
using loops_test::Chain;
using loops_test::standardRun;

// Counts of the x grid for a given (x_hi - x_lo)/DXQ: the requested step
// gives n = trunc(range/DXQ) and N = 2(n/2) + 2 intervals with N + 1 points.
TEST(XGrid, PointCountsFromTheRequestedStep) {
  Chain c(standardRun(), 600.0, 0.4, 0.5);
  const double R = c.xg.xhi - c.xg.xlo;
  ASSERT_GT(R, 0.0);
  struct Case {
    double ratio;  // R/DXQ
    int32_t points;
  };
  const Case cases[] = {
      {0.5, 3},    // DXQ beyond the range: n = 0, N = 2
      {1.5, 3},    // n = 1, N = 2
      {2.5, 5},    // n = 2, N = 4
      {4.5, 7},    // n = 4: N = 6
      {5.5, 7},    // n = 5: N = 6 as well
      {-0.5, 3},   // negative step, n = 0
      {-1.5, 3},   // n = -1: N = 2
      {-2.5, 0},   // n = -2: N = 0, no point
      {-4.5, 0},   // n = -4: N = -2, no point
  };
  for (const Case& k : cases) {
    dravo::Run r = c.run;
    r.deck.DXQ = R / k.ratio;
    const XGrid g = xGrid(r, c.tp, c.ep);
    EXPECT_EQ(g.g.points, k.points) << "range/DXQ " << k.ratio;
  }
  for (double bad : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
    dravo::Run r = c.run;
    r.deck.DXQ = bad;
    EXPECT_EQ(xGrid(r, c.tp, c.ep).g.points, 0) << bad;
  }
  // three points: x_lo, the middle and x_hi
  dravo::Run r = c.run;
  r.deck.DXQ = 2 * R;
  const XGrid g = xGrid(r, c.tp, c.ep);
  EXPECT_EQ(g.g.N, 2);
  EXPECT_NEAR(g.xlo + 2 * g.g.h, g.xhi, 1e-15);
}

// At the kinematic ends q_min = E_nu - k_l and q_max = E_nu + k_l the lepton
// cosine is +1 and -1 (clipped against rounding), and the limits of x are the
// momenta with the cosines pulled in by 0.999999.
TEST(XGrid, CosineLimitsAtTheKinematicEnds) {
  Chain c(standardRun(), 600.0, 0.4, 0.5);
  EPoint ep = c.ep;
  ep.qmin = c.tp.qminus;
  ep.qmax = c.tp.qplus;
  const XGrid g = xGrid(c.run, c.tp, ep);
  EXPECT_NEAR(g.clo, 1.0, 1e-14);
  EXPECT_LE(g.clo, 1.0);
  EXPECT_NEAR(g.chi, -1.0, 1e-14);
  EXPECT_GE(g.chi, -1.0);
  const double E = c.run.ENU, k = c.tp.kl;
  EXPECT_NEAR(g.xlo, std::sqrt(E * E + k * k - 0.999999 * 2 * E * k) / (E * k), 1e-12);
  EXPECT_NEAR(g.xhi, std::sqrt(E * E + k * k + 0.999999 * 2 * E * k) / (E * k), 1e-12);
  // the grid stays strictly inside the forward and backward directions
  EXPECT_GT(g.xlo * E * k, c.tp.qminus);
  EXPECT_LT(g.xhi * E * k, c.tp.qplus);
  // a limit that is not a number is clipped
  ep.qmin = std::numeric_limits<double>::quiet_NaN();
  ep.qmax = ep.qmin;
  const XGrid n = xGrid(c.run, c.tp, ep);
  EXPECT_EQ(n.clo, 1.0);
  EXPECT_EQ(n.chi, -1.0);
}

// The geometry of a grid point: the cosine rule of the lepton angle, the
// half-angle functions, and final and initial nucleon momenta of the right
// lengths with p = p' - q.
TEST(PointKinematics, LeptonAngleAndNucleonMomenta) {
  for (double fx : {0.05, 0.5, 0.95}) {
    Chain c(standardRun(), 700.0, 0.6, fx);
    const XPoint& xp = c.xp;
    const double E = c.run.ENU, k = c.tp.kl;
    EXPECT_NEAR(xp.q2, E * E + k * k - 2 * E * k * xp.cosl, 1e-12 * xp.q2);
    EXPECT_NEAR(xp.chalf2, (1 + xp.cosl) / 2, 1e-14);
    EXPECT_NEAR(xp.sin2l, 1 - xp.cosl * xp.cosl, 1e-15);
    EXPECT_NEAR(xp.pfx * xp.pfx + xp.pfz * xp.pfz, c.ep.pf * c.ep.pf, 1e-13);
    EXPECT_NEAR(xp.pfx * xp.pfx + xp.pz * xp.pz, c.ep.p2, 1e-13);
    EXPECT_NEAR(xp.ci, xp.pz / c.ep.p, 1e-13);
    EXPECT_NEAR(xp.QNU2, c.tp.OMEGA2 - xp.q2, 0.0);
    EXPECT_NEAR(xp.QBAR2, c.ep.OMBAR2 - xp.q2, 0.0);
    for (int j = 1; j <= 3; ++j) {
      const Cplx d = xp.ZPF(j) - xp.ZPM(j);  // spherical p' - p = q
      EXPECT_NEAR(d.re, xp.QSP(j).re, 1e-14);
      EXPECT_EQ(xp.ZPF(j).im, 0.0);
      EXPECT_EQ(xp.ZPM(j).im, 0.0);
    }
    EXPECT_EQ(xp.ZPF(3).re, -xp.ZPF(1).re);
  }
}

TEST(VertexCoefficients, ByCurrentOperator) {
  const double FFF[3] = {0.7, 0.3, 2.5};  // F1, F2/(2M), F1 + F2
  struct Case {
    int32_t ICC;
    double VC[3];
  };
  const Case cases[] = {
      {1, {-0.3, 2.5, 0.0}}, {-1, {-0.3, 2.5, 0.0}}, {2, {0.0, 0.7, 0.3}},
      {-2, {0.0, 0.7, 0.3}}, {0, {0.0, 0.0, 0.0}},   {3, {0.0, 0.0, 0.0}},
  };
  for (const Case& k : cases) {
    double VC[3] = {9, 9, 9};
    vertexCoefficients(k.ICC, FFF, VC);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(VC[j], k.VC[j]) << "ICC " << k.ICC << " j " << j;
  }
}

// The time call takes CPLT, the space call CPLS, each with items 4-6 as the
// axial and 1-3 as the vector couplings.
TEST(VertexFormFactors, TimeAndSpaceCouplings) {
  dravo::Run r = standardRun();
  r.deck.CPLT = {{0.0, 2.0, 0.0}, {0.0, 0.0, 0.0}};   // vector only
  r.deck.CPLS = {{0.0, 0.0, 0.0}, {0.0, -2.0, 0.0}};  // axial only
  Chain c(r, 600.0, 0.4, 0.5);
  const XPoint& xp = c.xp;
  EXPECT_EQ(xp.G1TIM, 0.0);
  EXPECT_NE(xp.VCTIM[1], 0.0);  // ICC = 2: F1 of the time call
  EXPECT_NE(xp.VCTIM[2], 0.0);  // F2/(2M)
  EXPECT_NE(xp.G1SPC, 0.0);
  EXPECT_EQ(xp.VCSPC[1], 0.0);
  EXPECT_EQ(xp.VCSPC[2], 0.0);
  // G_A(0) = 1.26 times the axial fall-off, for the neutron combination
  EXPECT_GT(xp.G1SPC, 0.0);
  EXPECT_LT(xp.G1SPC, 1.26);
  // the isovector axial form factor the exchange terms read is the one of
  // the vertex: the neutron's G1 with gamma_3 = -2 is 2 G_3 exactly
  EXPECT_EQ(xp.G1SPC, 2.0 * xp.currents.isovector.G);
}

// Option codes: 4 makes F1 + F2 = 0, so with |ICC| = 1 the gamma coefficients
// vanish and the (p + p') ones are -F2/(2M); 5 with |ICC| = 2 gives
// (0, 1e-20, 0.5e-20/M) and G1 = 1 in both calls.
TEST(VertexFormFactors, OptionOverrides) {
  {
    dravo::Run r = standardRun();
    r.formFactors.option.IFF = 4;
    r.deck.ICC = 1;
    Chain c(r, 600.0, 0.4, 0.5);
    EXPECT_EQ(c.xp.VCTIM[1], 0.0);
    EXPECT_EQ(c.xp.VCSPC[1], 0.0);
    EXPECT_EQ(c.xp.VCSPC[0], -(c.xp.F2 * 0.5 / r.M));
    EXPECT_EQ(c.xp.VCSPC[2], 0.0);
  }
  {
    dravo::Run r = standardRun();
    r.formFactors.option.IFF = 5;
    r.deck.ICC = -2;
    Chain c(r, 600.0, 0.4, 0.5);
    for (const double* VC : {c.xp.VCTIM, c.xp.VCSPC}) {
      EXPECT_EQ(VC[0], 0.0);
      EXPECT_EQ(VC[1], 1e-20);
      EXPECT_EQ(VC[2], 1e-20 * 0.5 / r.M);
    }
    EXPECT_EQ(c.xp.G1TIM, 1.0);
    EXPECT_EQ(c.xp.G1SPC, 1.0);
  }
}

}  // namespace
