// The per-point computation of pelmora: kinematics checked against the
// electron's own relations, the scaling variable against its zero at the
// quasi-elastic peak, the superscaling floor on both sides of its edge, the
// six printed fields of the carbon point, an iron point against an independent
// evaluation, the scan count and the nucleus table.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "pelmora/npiff.h"
#include "pelmora/program.h"

namespace {

using namespace pelmora;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

Nucleus row(int32_t itarg) {
  Nucleus n;
  EXPECT_TRUE(nucleusRow(itarg, n));
  return n;
}

Point at(double einc, double qang, double w, int32_t itarg = 1) {
  Deck deck;
  deck.ITARG = itarg;
  deck.EINC = einc;
  deck.QANG = qang;
  const Nucleus nuc = row(itarg);
  return crossSection(deck, nuc, nuc.PFERMI / 938.5, makeJamasa(), w);
}

TEST(NucleusTable, RowsAndCodesWithoutARow) {
  struct Want {
    int32_t itarg;
    double a, z, kf, eshift;
  };
  const Want rows[] = {{1, 12, 6, 228, 20}, {2, 16, 8, 216, 20}, {3, 40, 20, 241, 28}, {4, 56, 26, 241, 23}};
  for (const Want& w : rows) {
    Nucleus n = row(w.itarg);
    EXPECT_EQ(n.ANUC, w.a);
    EXPECT_EQ(n.ZNUC, w.z);
    EXPECT_EQ(n.PFERMI, w.kf);
    EXPECT_EQ(n.ESHIFT, w.eshift);
  }
  for (int32_t bad : {0, 5, -1, INT32_MIN, INT32_MAX}) {
    Nucleus n;
    n.ANUC = -3;
    EXPECT_FALSE(nucleusRow(bad, n)) << bad;
    EXPECT_EQ(n.ANUC, -3) << bad;
  }
}

TEST(Scan, PointCount) {
  struct Row {
    double wmin, wmax, wstep;
    int32_t n;
  };
  const Row rows[] = {
      {100, 100, 10, 1},   {10, 400, 10, 40},     {0, 1, 0.3, 4},  // 1.3/0.3 = 4.33
      {100, 0, -10, 11},   {100, 0, 10, -9},      {100, 100, 0, INT32_MIN},
      {0, 100, 0, INT32_MIN}, {kNaN, 100, 10, INT32_MIN}, {0, kInf, 10, INT32_MIN},
  };
  for (const Row& r : rows)
    EXPECT_EQ(scanPoints(r.wmin, r.wmax, r.wstep), r.n) << r.wmin << " " << r.wmax << " " << r.wstep;
}

// 12C, 560 MeV, 60 degrees, w = 100 MeV: the six printed fields are known to
// be 0.100, 0.22171E+04, -0.46928E+00, 0.34834E+00, 0.51730E+03, 0.60000E+02.
TEST(CrossSection, CarbonPointPrintedFields) {
  Point p = at(560, -60, 100);
  EXPECT_EQ(p.wGeV, 0.1);
  EXPECT_NEAR(p.sigma, 2217.1, 0.05);
  EXPECT_NEAR(p.psip, -0.46928, 5e-6);
  EXPECT_NEAR(p.f, 0.34834, 5e-6);
  EXPECT_NEAR(p.q, 517.30, 5e-3);
  EXPECT_NEAR(p.thetaDeg, 60.0, 5e-4);
}

// Fixed angle: q from the law of cosines, q^2 = E^2 + E'^2 - 2 E E' cos(theta);
// at 60 degrees 560^2 + 460^2 - 560*460 = 267600 MeV^2. The recomputed angle
// is the input angle up to rounding, and the Mott cross section is
// (alpha cos(theta/2) / (2 E sin^2(theta/2)))^2 = 3 alpha^2 / E^2 there.
TEST(CrossSection, FixedAngleKinematics) {
  Point p = at(560, -60, 100);
  EXPECT_NEAR(p.q, std::sqrt(267600.0), 1e-12);
  EXPECT_NEAR(p.thetaDeg, 60.0, 1e-12);
  const double alpha = 1.0 / 137;
  EXPECT_NEAR(p.sigmaMott, 3 * alpha * alpha / (560.0 * 560.0), 1e-24);
}

// Fixed momentum transfer: q is taken as given and the angle is the one that
// gives it.
TEST(CrossSection, FixedMomentumTransferKinematics) {
  const double e = 800, w = 150, q = 500;
  Point p = at(e, q, w);
  EXPECT_EQ(p.q, q);
  const double ep = e - w;
  const double c = std::cos(p.thetaDeg * M_PI / 180);
  EXPECT_NEAR(e * e + ep * ep - 2 * e * ep * c, q * q, 1e-9);
}

// The scaling variable vanishes at the peak of free quasi-elastic scattering,
// w = sqrt(q^2 + M^2) - M with M = 938.5 MeV; the shifted one vanishes when
// the energy transfer exceeds that by the nucleus's shift.
TEST(CrossSection, ScalingVariablesVanishAtTheQuasiElasticPeak) {
  const double q = 500, m = 938.5;
  const double wqe = std::sqrt(q * q + m * m) - m;
  for (int32_t itarg : {1, 2, 3, 4}) {
    const double eshift = row(itarg).ESHIFT;
    EXPECT_NEAR(at(2000, q, wqe, itarg).psi, 0.0, 1e-12) << itarg;
    EXPECT_NEAR(at(2000, q, wqe + eshift, itarg).psip, 0.0, 1e-12) << itarg;
    EXPECT_LT(at(2000, q, wqe + eshift - 30, itarg).psip, 0.0);
    EXPECT_GT(at(2000, q, wqe + eshift + 30, itarg).psip, 0.0);
  }
}

// The superscaling function f(psi') of the shifted scaling variable, from its
// fit constants, single-precision values widened to double:
// p1 = 1.5576000213623047, p2^2 = 2.965284009853363,
// p3 = -0.30140000581741333, p4 = 2.4291000366210938.
double superscaling(double psip) {
  const double d = psip - -0.30140000581741333;
  return 1.5576000213623047 / (1 + 2.965284009853363 * (d * d)) /
         (1 + std::exp(-2.4291000366210938 * psip));
}

// Far below the peak the exponential factor drives f under its floor of
// 1e-80, where f and the cross section are set to exactly 0 though the
// responses are finite; above it f is the fit itself. 12C, E = 1e7 MeV,
// q = 1e6 MeV: w = 20 MeV gives psi' about -135 (f about 7e-148); the two
// energy transfers near 714725.42 MeV (found by bisection) put psi' at
// -72.04997, with the fit just below and just above the floor (about 2.5e-7
// and 6e-8 of it away).
TEST(CrossSection, SuperscalingFloor) {
  struct Row {
    double w;
    bool belowFloor;
  };
  const Row rows[] = {{20, true}, {714725.418, true}, {714725.419, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.w);
    Point p = at(1e7, 1e6, r.w);
    const double fit = superscaling(p.psip);
    EXPECT_TRUE(std::isfinite(p.RL));
    EXPECT_TRUE(std::isfinite(p.RT));
    if (r.belowFloor) {
      EXPECT_GT(fit, 0.0);
      EXPECT_LT(fit, 1e-80);
      EXPECT_EQ(p.f, 0.0);
      EXPECT_EQ(p.sigma, 0.0);
    } else {
      EXPECT_GE(fit, 1e-80);
      EXPECT_EQ(p.f, fit);
      EXPECT_GT(p.sigma, 0.0);
    }
    if (r.w > 1000) {
      EXPECT_NEAR(fit, 1e-80, 1e-86);
    }
  }
}

// 56Fe (Z = 26, N = 30): the responses weight the proton form factors by Z
// and the neutron ones by N, which carbon's Z = N cannot tell apart. Reference
// values from tests/pelmora/reference/crosssection.py, a second evaluation
// written separately from the formulas in the same order of evaluation
// (Python doubles, model-8 form factors of ffmodels.py), so they must agree to
// the last bit; a reviewer's separate C++ evaluation gave the same bits. Points:
// 1200 MeV at 30 degrees near the quasi-elastic peak, and a fixed q = 500 MeV.
TEST(CrossSection, IronAgainstIndependentEvaluation) {
  struct Row {
    int32_t itarg;
    double einc, qang, w, q, thetaDeg, psip, f, sigma, RL, RT;
  };
  const Row rows[] = {
      {4, 1200, -30, 200, 601.2811579596912, 29.999999999999993, 0.0070244714553517858,
       0.61263536614645486, 35211.305823344781, 10.40338154092642, 19.878961158044959},
      {4, 1200, 500, 100, 500, 24.619977328657107, -0.41246827739063019, 0.40355138728579665,
       77476.000905960464, 16.070351856838059, 24.628431131258633},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "E " << r.einc << " QANG " << r.qang << " w " << r.w);
    Point p = at(r.einc, r.qang, r.w, r.itarg);
    EXPECT_EQ(p.q, r.q);
    EXPECT_EQ(p.thetaDeg, r.thetaDeg);
    EXPECT_EQ(p.psip, r.psip);
    EXPECT_EQ(p.f, r.f);
    EXPECT_EQ(p.RL, r.RL);
    EXPECT_EQ(p.RT, r.RT);
    EXPECT_EQ(p.sigma, r.sigma);
  }
}

// QANG = 0 is a fixed momentum transfer of 0: the line is NaN or infinite.
TEST(CrossSection, ZeroMomentumTransferIsNotFinite) {
  Point p = at(560, 0, 100);
  EXPECT_EQ(p.q, 0.0);
  EXPECT_FALSE(std::isfinite(p.sigma));
  EXPECT_FALSE(std::isfinite(p.thetaDeg));
}

// A NaN QANG takes the fixed-momentum-transfer branch.
TEST(CrossSection, NaNMomentumTransferIsTakenAsGiven) {
  Point p = at(560, kNaN, 100);
  EXPECT_TRUE(std::isnan(p.q));
  EXPECT_TRUE(std::isnan(p.sigma));
}

// Carbon at 560 MeV and 60 degrees: the cross section peaks near the
// quasi-elastic energy transfer sqrt(q^2 + M^2) - M + ESHIFT (about 147 MeV
// at the q of the peak) with a few thousand nb/sr/GeV, as measured.
TEST(CrossSection, CarbonQuasiElasticPeak) {
  double wpeak = 0, speak = -1, qpeak = 0;
  for (double w = 10; w <= 400; w += 1) {
    Point p = at(560, -60, w);
    if (p.sigma > speak) {
      speak = p.sigma;
      wpeak = w;
      qpeak = p.q;
    }
  }
  const double wqe = std::sqrt(qpeak * qpeak + 938.5 * 938.5) - 938.5 + 20;
  EXPECT_NEAR(wpeak, wqe, 15.0);
  EXPECT_GT(speak, 3000.0);
  EXPECT_LT(speak, 5000.0);
}

}  // namespace
