// Energy-transfer scan and final-energy range. Kinematics are checked against
// the cosine rule worked in MeV, and the range against the edges of the Fermi
// gas response: for q > 2k_F and no binding of the final state, an energy
// transfer has final nucleons exactly between
//   ω₋ = √((q − k_F)² + M²) − E_F + E_B  and  ω₊ = √((q + k_F)² + M²) − E_F + E_B.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/tovan/carbon_deck.h"
#include "tovan/scan.h"

namespace {

using tovan::Deck;
using tovan::Form;
const double kPi = std::acos(-1.0);

Deck electronDeck() { return carbonElectronDeck(10, 1000, 10); }

TEST(RunConstants, UnitsAndScanCount) {
  Deck d = electronDeck();
  tovan::RunConstants rc = tovan::runConstants(d);
  EXPECT_DOUBLE_EQ(rc.kF, 225 / 197.33);
  EXPECT_DOUBLE_EQ(rc.EB, 20 / 197.33);
  EXPECT_DOUBLE_EQ(rc.E, 1000 / 197.33);
  // One nucleon per Fermi-sphere volume: N₀·(4π/3)k_F³ = 1.
  EXPECT_NEAR(rc.N0 * 4 * kPi / 3 * std::pow(rc.kF, 3), 1.0, 1e-15);
  EXPECT_EQ(rc.nOmega, 31);
  d.WMIN = 0, d.WMAX = 95, d.WSTEP = 10;
  EXPECT_EQ(tovan::runConstants(d).nOmega, 10);
  d.WMIN = 100, d.WMAX = 50, d.WSTEP = -10;
  EXPECT_EQ(tovan::runConstants(d).nOmega, 6);
  d.WSTEP = 0;
  EXPECT_EQ(tovan::runConstants(d).nOmega, 0);
}

TEST(OmegaPoint, FixedMomentumTransferGivesTheAngle) {
  Deck d = electronDeck();
  tovan::RunConstants rc = tovan::runConstants(d);
  for (double omega : {50.0, 150.0, 250.0}) {
    tovan::OmegaPoint w = tovan::omegaPoint(d, rc, omega, Form::Current);
    EXPECT_NEAR(w.q * 197.33, 500, 1e-9);
    EXPECT_EQ(w.q2, w.q * w.q);
    const double E = 1000, Ep = 1000 - omega, q = 500;
    const double theta = std::acos((E * E + Ep * Ep - q * q) / (2 * E * Ep)) * 180 / kPi;
    EXPECT_NEAR(w.theta, theta, 1e-9) << omega;
    EXPECT_NEAR(w.omegaOut, omega, 1e-12);
  }
  // To the last bit against the independent evaluation (tests/tovan/reference):
  // 180·arccos(...)/π, not arccos(...)·(180/π).
  EXPECT_EQ(tovan::omegaPoint(d, rc, 150, Form::Current).theta, 29.982684487289077);
  // No real angle when q exceeds E + E' reach: the arc cosine gives NaN.
  d.QANG = 5000;
  EXPECT_TRUE(std::isnan(tovan::omegaPoint(d, rc, 100, Form::Current).theta));
}

TEST(OmegaPoint, FixedAngleGivesTheMomentumTransfer) {
  Deck d = electronDeck();
  d.QANG = -37.5;
  tovan::RunConstants rc = tovan::runConstants(d);
  tovan::OmegaPoint w = tovan::omegaPoint(d, rc, 120, Form::Current);
  const double E = 1000, Ep = 880;
  const double q2 = E * E + Ep * Ep - 2 * E * Ep * std::cos(37.5 * kPi / 180);
  EXPECT_NEAR(w.q * 197.33, std::sqrt(q2), 1e-8);
  EXPECT_NEAR(w.q2 * 197.33 * 197.33, q2, 1e-6);
  EXPECT_EQ(w.theta, 37.5);
  // Angle 0: q = |E - E'| = |ω'| to the last digits.
  d.QANG = 0;
  w = tovan::omegaPoint(d, rc, 120, Form::Current);
  EXPECT_NEAR(w.q, 120 / 197.33, 1e-12);
}

TEST(OmegaPoint, RangeFollowsTheFermiGasEdges) {
  Deck d = electronDeck();
  tovan::RunConstants rc = tovan::runConstants(d);
  const double M = 938.3, kF = 225, q = 500, EB = 20;
  const double EF = std::sqrt(kF * kF + M * M);
  const double lo = std::sqrt((q - kF) * (q - kF) + M * M) - EF + EB;
  const double hi = std::sqrt((q + kF) * (q + kF) + M * M) - EF + EB;
  EXPECT_TRUE(tovan::omegaPoint(d, rc, lo - 0.5, Form::Current).skipped);
  EXPECT_FALSE(tovan::omegaPoint(d, rc, lo + 0.5, Form::Current).skipped);
  EXPECT_FALSE(tovan::omegaPoint(d, rc, hi - 0.5, Form::Current).skipped);
  EXPECT_TRUE(tovan::omegaPoint(d, rc, hi + 0.5, Form::Current).skipped);

  // Inside: the upper end is the Fermi energy plus ω' - E_B, raised by h/30;
  // the lower end is the lowest final energy that a nucleon of the Fermi sea
  // reaches, where p_i = |p_f - q| with E_i = E_f - (ω - E_B) on shell. That
  // root of g(E_f) = E_f - (ω - E_B) - √((p_f - q)² + M²), found here by
  // bisection, is what the closed form of the second candidate gives.
  const double omega = 150;
  tovan::OmegaPoint w = tovan::omegaPoint(d, rc, omega, Form::Current);
  EXPECT_NEAR((w.Emax - w.h / 30) * 197.33, EF + omega - EB, 1e-9);
  auto g = [&](double Ef) {
    const double pf = std::sqrt(Ef * Ef - M * M);
    return Ef - (omega - EB) - std::sqrt((pf - q) * (pf - q) + M * M);
  };
  double a = M, b = EF + omega - EB;
  ASSERT_LT(g(a), 0);
  ASSERT_GT(g(b), 0);
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (a + b);
    (g(m) < 0 ? a : b) = m;
  }
  EXPECT_NEAR(w.Emin * 197.33, a, 1e-6);
  // NEF = 10 with an exact recount: 12 intervals, 13 points.
  EXPECT_EQ(w.N, 12);
  EXPECT_EQ(w.points, 13);
}

TEST(OmegaPoint, FacminScalesTheFirstCandidate) {
  // The first candidate, the final energy of a nucleon at rest, never lies
  // above the second one with FACMIN = 1; a larger factor makes it decide.
  Deck d = electronDeck();
  tovan::RunConstants rc = tovan::runConstants(d);
  const double C1 = 150 / 197.33 + tovan::kM - rc.EB;
  const double Emin = tovan::omegaPoint(d, rc, 150, Form::Current).Emin;
  EXPECT_GE(Emin, C1);
  d.FACMIN = 1.01;
  EXPECT_EQ(tovan::omegaPoint(d, rc, 150, Form::Current).Emin, C1 * 1.01);
  // A factor of 0 leaves the second candidate.
  d.FACMIN = 0;
  EXPECT_EQ(tovan::omegaPoint(d, rc, 150, Form::Current).Emin, Emin);
}

TEST(OmegaPoint, EarlierFormStartsAtTheFermiEnergy) {
  Deck d = electronDeck();
  d.FACMIN = 0;  // read as nothing by the earlier form: no factor there
  tovan::RunConstants rc = tovan::runConstants(d);
  const double EF = std::sqrt(rc.kF2 + tovan::kM2);
  for (double omega : {60.0, 150.0, 230.0}) {
    tovan::OmegaPoint w = tovan::omegaPoint(d, rc, omega, Form::Earlier);
    EXPECT_GE(w.Emin, EF) << omega;
  }
  // ω = 0 without binding shift: E_min = E_max = E_F exactly, a processed ω
  // whose grid has no points (R = 0).
  d.QANG = 100;
  d.ESHIFT = 0;
  rc = tovan::runConstants(d);
  tovan::OmegaPoint w = tovan::omegaPoint(d, rc, 0, Form::Earlier);
  EXPECT_EQ(w.Emin, EF);
  EXPECT_FALSE(w.skipped);
  EXPECT_EQ(w.points, 0);
}

TEST(OmegaPoint, RequestedIntervalsZero) {
  Deck d = electronDeck();
  d.NEF = 0;  // 2 intervals, 3 points
  tovan::RunConstants rc = tovan::runConstants(d);
  tovan::OmegaPoint w = tovan::omegaPoint(d, rc, 150, Form::Current);
  EXPECT_EQ(w.N, 2);
  EXPECT_EQ(w.points, 3);
}

TEST(OmegaPoint, NoRealSecondCandidateFallsBackToTheMass) {
  // 300 MeV at 12.5 degrees with a binding shift of -10 MeV: from ω = 150 MeV
  // on, ω - E_B exceeds q and the second candidate's square root is NaN, so
  // the larger candidate is NaN and the lower end falls back to M exactly
  // (also for E' = 0 at ω = 300 MeV and E' < 0 above). The upper end and the
  // grid are those of the independent evaluation (tests/tovan/reference).
  Deck d = electronDeck();
  d.EINC = 300;
  d.QANG = -12.5;
  d.FACMIN = 0.9;
  d.ESHIFT = -10;
  d.NEF = 40;
  tovan::RunConstants rc = tovan::runConstants(d);
  struct Case {
    double omega, Emax;
  } cases[] = {{150, 5.701353230659972}, {300, 6.462104498176557}, {500, 7.476439521532003}};
  for (const Case& c : cases) {
    tovan::OmegaPoint w = tovan::omegaPoint(d, rc, c.omega, Form::Current);
    EXPECT_EQ(w.Emin, tovan::kM) << c.omega;
    EXPECT_EQ(w.Emax, c.Emax) << c.omega;
    EXPECT_FALSE(w.skipped) << c.omega;
    EXPECT_EQ(w.points, 43) << c.omega;
  }
  // At ω = 0 the second candidate is real and decides.
  EXPECT_EQ(tovan::omegaPoint(d, rc, 0, Form::Current).Emin, 4.839883679058457);
}

TEST(OmegaPoint, NotANumberUpperEndIsProcessed) {
  // A comparison with NaN does not count as greater: a Fermi momentum that is
  // not a number makes the upper end NaN, and the ω is processed, not skipped.
  Deck d = electronDeck();
  d.PFERMI = std::nan("");
  tovan::OmegaPoint w = tovan::omegaPoint(d, tovan::runConstants(d), 150, Form::Current);
  EXPECT_TRUE(std::isnan(w.Emax));
  EXPECT_FALSE(w.skipped);
}

}  // namespace
