// The kinetic-energy grid, the range of the final-nucleon energy, the
// nucleon momenta of an energy point, the integrals over E' and x, and the
// Coulomb factor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "common/grid.h"
#include "common/records.h"
#include "dravo/channels.h"

#include "loops_fixture.h"

namespace {

using namespace dravo;
using loops_test::Chain;
using loops_test::loopWork;
using loops_test::standardDeck;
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
    dravo::Deck d = standardDeck();
    d.TLMIN = k.TLMIN;
    d.TLMAX = k.TLMAX;
    d.DTL = k.DTL;
    const dravo::Run r = runConstants(d);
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
    dravo::Deck d1 = standardDeck();
    d1.PBSEL = 0.0;
    const dravo::Run f1 = runConstants(d1);
    const EBounds b2 = finalEnergyBounds(f1, tp);
    EXPECT_EQ(b2.lo, b1.lo) << TMeV;
    EXPECT_EQ(b2.up, b1.up);
    // FACMIN = 0: the lower end is the larger kinematic minimum (or 0)
    dravo::Deck d0 = standardDeck();
    d0.PBSEL = 0.0;
    d0.FACMIN = 0.0;
    const dravo::Run f0 = runConstants(d0);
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

// The rounding forgiven in the initial-nucleon momentum reaches 1e-13 M*M
// below zero and no further: with omega = E_s = 0 the initial energy is E', and
// E_i = M sqrt(1 - f) gives a radicand of -f M*M. Up to the boundary p is the
// size's root plus the offset, sqrt(f) M + 1e-7; beyond it the NaN stays.
TEST(FinalEnergyPoint, RoundingToleranceOfTheInitialMomentumAtItsBoundary) {
  dravo::Deck d = standardDeck();
  d.ESHIFT = 0.0;
  const dravo::Run r = runConstants(d);
  TPoint tp = kineticEnergyPoint(r, 600 / 197.33);
  tp.OMEGA = 0.0;
  const double M = r.M;
  struct Case {
    double f;  // radicand over -M*M
    bool finite;
  };
  const Case cases[] = {{0.5e-13, true}, {0.98e-13, true}, {1.02e-13, false}, {2e-13, false}};
  for (const Case& k : cases) {
    const double Ei = M * std::sqrt(1 - k.f);
    const EPoint ep = finalEnergyPoint(r, tp, Ei);
    ASSERT_EQ(ep.Ei, Ei);
    if (k.finite)
      EXPECT_NEAR(ep.p, std::sqrt(k.f) * M + 1e-7, 1e-2 * std::sqrt(k.f) * M) << k.f;
    else
      EXPECT_TRUE(std::isnan(ep.p)) << k.f;
  }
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
  dravo::Deck d = standardDeck();
  d.IOMBAR = -1;
  const EPoint om = finalEnergyPoint(runConstants(d), tp, Ef);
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
    dravo::Deck d = standardDeck();
    d.DXQ = DXQ;
    Chain c(runConstants(d), 600.0, 0.5, 0.5);
    LoopWork work = loopWork();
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
  dravo::Deck d = standardDeck();
  d.TLMIN = 950;
  const dravo::Run r = runConstants(d);
  ASSERT_EQ(kineticEnergyPoints(r), 0);
  LoopWork work = loopWork();
  const Totals t = kineticEnergyLoop(r, work);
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
  rec::open(kMusigx, dir + "loops_test_musigx.out", false);
  rec::open(kWarn, dir + "loops_test_fort.36", false);
  const double want[2] = {1.1375e-38, 4.3199e-39};
  const double snu[2] = {1.0, -1.0};
  for (int s = 0; s < 2; ++s) {
    dravo::Deck d = standardDeck();
    d.SNU = snu[s];
    d.ZNUC = 1.0;
    d.PFERMI = 30.0;
    d.ESHIFT = 0.0;
    d.DTL = 2.0;
    d.NEF = 4;
    d.DXQ = 0.001;
    const dravo::Run r = runConstants(d);
    LoopWork work = loopWork();
    const Totals t = kineticEnergyLoop(r, work);
    const double sigma = t.sigS * 1e-42;  // cm^2
    EXPECT_NEAR(sigma, want[s], 0.02 * want[s]) << "SNU " << snu[s];
  }
  rec::close(kMusigx);
  rec::close(kWarn);
  std::remove((dir + "loops_test_musigx.out").c_str());
  std::remove((dir + "loops_test_fort.36").c_str());
}

// An E' point without a |q| range ("primi error") inside the E' grid: it is
// counted in the last column of "musigx.out" but adds nothing, and the
// Simpson weights of the computed points go on 2, 4, 2, ... as if it were
// absent. Electron neutrino of 110 MeV, k_F = 290 MeV, E_s = 55 MeV, FACMIN
// 0.95 (PBSEL 1): at T = 85 MeV the E' range [0.95 E_F, omega + E_F - E_s]
// crosses M, where p' = sqrt|E'^2 - M^2| passes through zero, and at the third
// of the seven points |p' - p| exceeds q+ = k_l + E_nu. The second T (109 MeV)
// has an empty E' range, so the totals are 197.33 ((SIGS - SIGS/2) DT) and
// the same with SIGT, which pins both integrals over E' to the last bit.
TEST(KineticEnergyLoop, EmptyQRangeInsideTheFinalEnergyGrid) {
  dravo::Deck d = standardDeck();
  d.XMLEP = 0.511;
  d.ENU = 110.0;
  d.ESHIFT = 55.0;
  d.PFERMI = 290.0;
  d.FACMIN = 0.95;
  d.PBSEL = 1.0;
  d.NEF = 4;
  d.TLMIN = 85.0;
  d.DTL = 24.0;
  d.TLMAX = 200.0;
  const dravo::Run r = runConstants(d);
  ASSERT_EQ(kineticEnergyPoints(r), 2);  // 85 and 109 MeV (end 109.489 MeV)
  LoopWork work = loopWork();

  // The E' grid of T = 85 MeV: NEF 4 recounts to 4 (or 3) intervals, 6 after
  // the even rule, seven points by repeated addition of h.
  const TPoint tp = kineticEnergyPoint(r, r.T0);
  const EBounds eb = finalEnergyBounds(r, tp);
  const double h = (eb.up - eb.lo) / 6;
  const bool wantEmpty[7] = {false, false, true, false, false, false, false};
  double S[7] = {0}, T[7] = {0};
  double Ef = eb.lo;
  for (int i = 0; i < 7; ++i, Ef = Ef + h) {
    const EPoint ep = finalEnergyPoint(r, tp, Ef);
    ASSERT_EQ(ep.qmin > ep.qmax, wantEmpty[i]) << "E' point " << i;
    if (wantEmpty[i]) continue;
    const XIntegral xi = xIntegral(r, tp, ep, work);
    S[i] = xi.S;
    T[i] = xi.T;
    ASSERT_TRUE(std::isfinite(S[i]) && S[i] != 0.0) << "E' point " << i;
  }
  // weights 2, 4, (none), 2, 4, 2, 4; first computed point 0, last 6
  const double sumS = (((((S[0] * 2 + S[1] * 4) + S[3] * 2) + S[4] * 4) + S[5] * 2) + S[6] * 4);
  const double SIGS = (((sumS - S[0]) - S[6]) * h) / 3;
  const double sumT = ((((T[0] + T[1]) + T[3]) + T[4]) + T[5]) + T[6];
  const double SIGT = coulombFactor(r.deck.ZNUC, tp) * ((sumT - (T[0] + T[6]) * 0.5) * h);
  // weights moved on at the empty point (2, 4, -, 4, 2, 4, 2): far off
  const double movedS = (((((S[0] * 2 + S[1] * 4) + S[3] * 4) + S[4] * 2) + S[5] * 4) + S[6] * 2);
  ASSERT_GT(std::fabs(movedS - sumS), 1e-3 * std::fabs(sumS));

  const std::string dir = ::testing::TempDir();
  const std::string musigx = dir + "loops_test_primi_musigx.out";
  const std::string warn = dir + "loops_test_primi_fort.36";
  rec::open(kMusigx, musigx, false);
  rec::open(kWarn, warn, false);
  const Totals t = kineticEnergyLoop(r, work);
  rec::close(kMusigx);
  rec::close(kWarn);
  EXPECT_EQ(t.sigS, 197.33 * ((SIGS - (0.0 + SIGS) * 0.5) * r.DT));
  EXPECT_EQ(t.sigT, 197.33 * ((SIGT - (SIGT + 0.0) * 0.5) * r.DT));
  // one line (the second T is skipped), n_pts 7 with the empty point counted
  std::vector<std::string> lines;
  std::ifstream in(musigx);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 1u);
  std::istringstream cols(lines[0]);
  std::vector<std::string> c;
  for (std::string x; cols >> x;) c.push_back(x);
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[6], "7");
  std::ifstream w(warn);
  std::string all((std::istreambuf_iterator<char>(w)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, " primi error\n");
  std::remove(musigx.c_str());
  std::remove(warn.c_str());
}

}  // namespace
