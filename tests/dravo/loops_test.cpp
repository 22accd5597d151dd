// The kinetic-energy grid, the range of the final-nucleon energy, the
// nucleon momenta of an energy point, the integrals over E' and x, and the
// Coulomb factor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "common/grid.h"
#include "common/records.h"

#include "loops_fixture.h"

namespace {

using namespace dravo;
using loops_test::Chain;
using loops_test::standardRun;

// Counts worked by hand for E_nu = 1000 MeV, m_l = 105.658 MeV (kinematic end
// 894.342 MeV), T0 = 1e-6 fm^-1: n = trunc((T_top + DT/13 - T0 + DT)/DT).
TEST(KineticEnergyGrid, CountsAndTheKinematicEnd) {
  struct Case {
    double TLMIN, TLMAX, DTL;
    int32_t points;
  };
  const Case cases[] = {
      {0, 2000, 100, 10},   // (894.342 + 7.69 + 100)/100: last T 900 MeV, past the end by < DT/13
      {0, 2000, 110, 9},    // (894.342 + 8.46 + 110)/110 = 9.2: last T 880 MeV
      {0, 500, 100, 6},     // T_max below the end: 0, 100, ..., 500
      {0, 499, 100, 6},     // 500 MeV exceeds T_max by less than DT/13
      {0, 490, 100, 5},     // (490 + 7.69 + 100)/100 = 5.98
      {900, 2000, 100, 1},  // 894.342 + 7.69 - 900 + 100 > 0: the one T 900 MeV
      {910, 2000, 100, 0},  // above the end by more than DT/13
      {0, 2000, 0, 0},      // zero step
      {0, 2000, -100, 0},   // negative step
  };
  for (const Case& k : cases) {
    dravo::Run r = standardRun();
    r.T0 = k.TLMIN / 197.33;
    if (!(r.T0 >= 1e-6)) r.T0 = 1e-6;
    r.TMAX = k.TLMAX / 197.33;
    r.DT = k.DTL / 197.33;
    EXPECT_EQ(kineticEnergyPoints(r), k.points) << k.TLMIN << " " << k.TLMAX << " " << k.DTL;
  }
  dravo::Run r = standardRun();
  r.TMAX = 2000 / 197.33;
  EXPECT_EQ(kineticEnergyTop(r), r.ENU - r.ML);
  r.TMAX = 500 / 197.33;
  EXPECT_EQ(kineticEnergyTop(r), r.TMAX);
}

// The lepton kinematics of one T.
TEST(KineticEnergyPoint, LeptonKinematics) {
  const dravo::Run r = standardRun();
  const TPoint tp = kineticEnergyPoint(r, 500 / 197.33);
  EXPECT_NEAR(tp.El * tp.El - tp.kl * tp.kl, r.ML2, 1e-13);
  EXPECT_NEAR(tp.OMEGA + tp.El, r.ENU, 1e-15);
  EXPECT_NEAR(tp.qplus + tp.qminus, 2 * r.ENU, 1e-14);
  EXPECT_NEAR(tp.qplus - tp.qminus, 2 * tp.kl, 1e-14);
  EXPECT_EQ(tp.TWOPI, r.PI + r.PI);
}

// Pauli blocking (PBSEL < 0) keeps E' at or above the Fermi energy; PBSEL = 0
// with FACMIN = 1 gives the same range; FACMIN = 0 leaves only the kinematic
// minima, where the |q| range is not empty.
TEST(FinalEnergyBounds, SelectionsOfTheLowerEnd) {
  for (double TMeV : {200.0, 500.0, 800.0, 850.0}) {
    dravo::Run pb = standardRun();
    const TPoint tp = kineticEnergyPoint(pb, TMeV / 197.33);
    const EBounds b1 = finalEnergyBounds(pb, tp);
    EXPECT_GE(b1.lo, pb.EF) << TMeV;
    EXPECT_EQ(b1.up, (tp.OMEGA + pb.EF) - pb.ES);
    dravo::Run f1 = standardRun();
    f1.PBSEL = 0.0;
    const EBounds b2 = finalEnergyBounds(f1, tp);
    EXPECT_EQ(b2.lo, b1.lo) << TMeV;
    EXPECT_EQ(b2.up, b1.up);
    // FACMIN = 0: the lower end is the larger kinematic minimum (or 0)
    dravo::Run f0 = standardRun();
    f0.PBSEL = 0.0;
    f0.FACMIN = 0.0;
    const EBounds b0 = finalEnergyBounds(f0, tp);
    EXPECT_LE(b0.lo, b1.lo);
    EXPECT_GE(b0.lo, 0.0);
    // There E_i may lie well below M: the initial momentum is then NaN, as
    // the square root gives it.
    const EPoint in = finalEnergyPoint(f0, tp, b0.lo);
    const double rad = in.Ei * in.Ei - f0.M * f0.M;
    if (rad < -(f0.M * f0.M) * 1e-13)
      EXPECT_TRUE(std::isnan(in.p)) << TMeV;
    else
      EXPECT_LE(in.qmin, in.qmax) << TMeV;
  }
}

// The initial-nucleon momentum p = sqrt(E_i E_i - M M) + 1e-7: at the lower
// end of a Pauli-blocked range E_i = M up to rounding, and where it comes out
// a rounding below M the radicand is taken by its size, so p stays finite (the
// plain square root would be NaN and spoil the whole line). Elsewhere the
// value is the plain formula's, NaN included for E_i truly below M.
TEST(FinalEnergyPoint, InitialMomentumAtTheLowerEnd) {
  const dravo::Run r = standardRun();
  int below = 0;
  double T = r.T0;
  for (int i = 0; i < 200; ++i, T = T + 5 / 197.33) {
    const TPoint tp = kineticEnergyPoint(r, T);
    const EBounds b = finalEnergyBounds(r, tp);
    if (!(b.lo < b.up)) continue;
    const EPoint ep = finalEnergyPoint(r, tp, b.lo);
    const double rad = ep.Ei * ep.Ei - r.M * r.M;
    EXPECT_TRUE(std::isfinite(ep.p)) << T;
    EXPECT_GE(ep.p, 1e-7);
    if (rad < 0) {
      ++below;
      EXPECT_LT(ep.p, 1e-6);
    } else {
      EXPECT_EQ(ep.p, std::sqrt(rad) + 1e-7);
    }
    EXPECT_EQ(ep.pf, std::sqrt(std::fabs(b.lo * b.lo - r.M * r.M)));
    EXPECT_EQ(ep.Ep, std::sqrt(r.M * r.M + ep.p * ep.p));
    EXPECT_EQ(ep.OMBAR, b.lo - ep.Ep);
    EXPECT_LE(ep.qmin, ep.qmax);
  }
  EXPECT_GT(below, 0) << "the standard deck has lower ends with E_i below M";

  // Far below the mass (an unphysical initial energy) the NaN stays.
  const TPoint tp = kineticEnergyPoint(r, r.T0);
  const double Ef = (r.M - 0.5 + tp.OMEGA) - r.ES;  // E_i about M - 0.5 fm^-1
  EXPECT_TRUE(std::isnan(finalEnergyPoint(r, tp, Ef).p));
}

// The momentum transfer of the current: omega with IOMBAR < 0, else OMBAR;
// the |q| limits are those of the lepton and of the two nucleon momenta.
TEST(FinalEnergyPoint, EnergyTransferOfTheCurrentAndLimits) {
  dravo::Run r = standardRun();
  const TPoint tp = kineticEnergyPoint(r, 600 / 197.33);
  const EBounds b = finalEnergyBounds(r, tp);
  const double Ef = 0.5 * (b.lo + b.up);
  const EPoint bar = finalEnergyPoint(r, tp, Ef);
  EXPECT_EQ(bar.q0, bar.OMBAR);
  r.IOMBAR = -1;
  const EPoint om = finalEnergyPoint(r, tp, Ef);
  EXPECT_EQ(om.q0, tp.OMEGA);
  EXPECT_EQ(bar.qmax, std::fmin(bar.pf + bar.p, tp.qplus));
  EXPECT_EQ(bar.qmin, std::fmax(tp.qminus, std::fabs(bar.pf - bar.p)));
}

// Simpson and trapezoid rules over the computed E' points: one point or none
// gives 0; three points of a constant integrate exactly.
TEST(EIntegral, SimpsonAndTrapezoid) {
  EIntegral none;
  EXPECT_EQ(none.simpson(std::numeric_limits<double>::quiet_NaN()), 0.0);
  EXPECT_EQ(none.trapezoid(0.5), 0.0);
  EIntegral one;
  one.add(3.7, 1.9);
  EXPECT_EQ(one.simpson(0.5), 0.0);
  EXPECT_EQ(one.trapezoid(0.5), 0.0);
  EIntegral three;
  for (int i = 0; i < 3; ++i) three.add(1.0, 1.0);
  EXPECT_EQ(three.simpson(0.25), 0.5);
  EXPECT_EQ(three.trapezoid(0.25), 0.5);
  // weights 2, 4, 2, 4, 2 over five points of x^2 on [0, 1]: Simpson is exact
  EIntegral sq;
  for (int i = 0; i < 5; ++i) sq.add((i * 0.25) * (i * 0.25), 0.0);
  EXPECT_NEAR(sq.simpson(0.25), 1.0 / 3, 1e-15);
}

// The x integrals close a grid of one point to zero as well (Simpson sum 2f,
// first and last point f), though by the grid rule an x grid has either no
// point or N + 1 >= 3 points.
TEST(XIntegral, OnePointClosesToZero) {
  grid::SimpsonTrapezoid acc;
  acc.add(2.75);
  EXPECT_EQ(acc.simpson(0.3), 0.0);
  EXPECT_EQ(acc.trapezoid(0.3), 0.0);
}

// An x grid without points gives S_x = T_x = 0.
TEST(XIntegral, EmptyGridGivesZero) {
  for (double DXQ : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
    dravo::Run r = standardRun();
    r.DXQ = DXQ;
    Chain c(r, 600.0, 0.5, 0.5);
    LoopWork work;
    work.exch = c.ex;
    work.ffb = &c.blocks.ffactors;
    makeSpinTable(work.spins);
    const XIntegral xi = xIntegral(c.run, c.tp, c.ep, work);
    EXPECT_EQ(xi.S, 0.0);
    EXPECT_EQ(xi.T, 0.0);
  }
}

// The Coulomb factor x/(exp(x) - 1) with x = ((Z/(-137))/(k_l/E_l)) 2pi: above
// 1 for a positive charge, NaN (0/0) for Z = 0. For Z = 6 and k_l = E_l:
// x = -12 pi/137 = -0.275176..., factor 1.1438902... (to 40 digits by hand)
TEST(CoulombFactor, ChargeAndLeptonVelocity) {
  TPoint tp;
  tp.kl = 3.0;
  tp.El = 3.0;
  tp.TWOPI = 2 * std::acos(-1.0);
  EXPECT_NEAR(coulombFactor(6.0, tp), 1.1438902026815657, 1e-13);
  EXPECT_TRUE(std::isnan(coulombFactor(0.0, tp)));
  tp.El = 6.0;  // slower lepton (v = 1/2): twice the exponent
  EXPECT_GT(coulombFactor(6.0, tp), 1.1438902026815657);
}

// A kinetic-energy grid without points: zero totals, ILOOP 0.
TEST(KineticEnergyLoop, NoKineticEnergies) {
  dravo::Run r = standardRun();
  r.T0 = 950 / 197.33;
  ASSERT_EQ(kineticEnergyPoints(r), 0);
  Blocks b;
  loops_test::setAxialMass(b);
  LoopWork work;
  work.exch = exchangeRun(r);
  work.ffb = &b.ffactors;
  consea();
  makeSpinTable(work.spins);
  const Totals t = kineticEnergyLoop(r, work, b.pfin);
  EXPECT_EQ(t.sigS, 0.0);
  EXPECT_EQ(t.sigT, 0.0);
  EXPECT_EQ(t.ILOOP, 0);
}

// Nearly free nucleons (k_F = 30 MeV, no energy shift, one target nucleon):
// the total cross section approaches the Llewellyn Smith cross section of
// nu_mu n -> mu- p and anti-nu_mu on the same nucleon at 1 GeV with the same
// form factors (M_V^2 = 0.7056 GeV^2, M_A = 1.03 GeV, G_A = -1.26 F_1,
// xi = 3.70589, pion pole, cos theta_C = 1): 1.1375e-38 and 4.3199e-39 cm^2,
// integrated independently over Q^2. The sign of SNU picks the neutrino.
TEST(KineticEnergyLoop, FreeNucleonLimit) {
  const std::string dir = ::testing::TempDir();
  rec::open(40, dir + "loops_test_musigx.out", false);
  rec::open(36, dir + "loops_test_fort.36", false);
  const double want[2] = {1.1375e-38, 4.3199e-39};
  const double snu[2] = {1.0, -1.0};
  for (int s = 0; s < 2; ++s) {
    dravo::Run r = standardRun();
    r.SNU = snu[s];
    r.ZNUC = 1.0;
    r.KF = 30.0 / 197.33;
    r.KF2 = r.KF * r.KF;
    r.EF = std::sqrt(r.M * r.M + r.KF2);
    r.NF = (0.75 / r.PI) / (r.KF * r.KF2);
    r.ES = 0.0;
    r.DT = 2.0 / 197.33;
    r.NEF = 4;
    r.DXQ = 0.001;
    Blocks b;
    loops_test::setAxialMass(b);
    LoopWork work;
    work.exch = exchangeRun(r);
    work.ffb = &b.ffactors;
    consea();
    makeSpinTable(work.spins);
    const Totals t = kineticEnergyLoop(r, work, b.pfin);
    const double sigma = t.sigS * 1e-42;  // cm^2
    EXPECT_NEAR(sigma, want[s], 0.02 * want[s]) << "SNU " << snu[s];
  }
  rec::close(40);
  rec::close(36);
  std::remove((dir + "loops_test_musigx.out").c_str());
  std::remove((dir + "loops_test_fort.36").c_str());
}

}  // namespace
