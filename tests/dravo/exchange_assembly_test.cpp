// Closing the running sums, the six flavour currents and their weighted sums.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dravo/exchange.h"
#include "exchange_fixture.h"

using namespace dravo;
using namespace dravo_test;

namespace {

// Both parts are held to one tolerance, rel times the modulus of b, so a small real part beside a
// large imaginary part is not checked to its own relative precision. When b is zero the tolerance
// is about 1e-314 for rel = 1e-14, which in effect demands an exact zero.
void expectNear(Cplx a, Cplx b, double rel, const std::string& what) {
  const double tol = rel * (cabs(b) + 1e-300);
  EXPECT_NEAR(a.re, b.re, tol) << what;
  EXPECT_NEAR(a.im, b.im, tol) << what;
}

// The inputs of the assembly: the run, the energy point and the x point of the
// exchange fixture with round values for what the flavour currents read, and
// the isospin signs t3, tau3 as given (the nucleon mass stays the proton's).
struct Assembly {
  Run run;
  EPoint ep;
  XPoint xp;
};
Assembly factors(double t3 = 0.5, double tau3 = 1.0) {
  const ExchangeFixture fx = makeFixture(8);
  Assembly f{fx.run, fx.ep, fx.xp};
  f.run.exchange.T3 = t3;
  f.run.exchange.TAU3 = tau3;
  f.xp.q = 1.4;
  f.ep.OMBAR = 0.37;
  f.xp.QBAR2 = 0.37 * 0.37 - 1.4 * 1.4;
  f.xp.GPOLE = -3.3;
  f.xp.currents = {{0.62, -0.11, 0.31}, {0.77, 2.9, -1.05}, {0.41, 1.3, -0.22}};
  f.xp.GA2 = 2.0 * f.xp.currents.isovector.G;
  return f;
}

void flavourCurrents(ExchangeRole role, const Assembly& f, const CurrentSums& s,
                     FlavourCurrents& fc) {
  dravo::flavourCurrents(role, f.run, f.ep, f.xp, s, fc);
}

// The same seed gives the same sums, but only while the order of the two lists stays as it is,
// because every draw advances the one generator. A sum left out of both lists would stay at its
// default and weaken the tests built on this helper.
CurrentSums randomSums(uint64_t seed) {
  Lcg r(seed);
  CurrentSums s;
  Sph* v[] = {&s.ONEV, &s.TWOV, &s.VFV, &s.ONEPV, &s.TWOPV, &s.GA0V, &s.AD3V, &s.A3T1V, &s.A3T2V};
  for (Sph* x : v) *x = r.snext();
  Cplx* z[] = {&s.ONEV0,  &s.TWOV0,  &s.VFV0, &s.ONEPV0, &s.TWOPV0, &s.GA0V0, &s.AD3V0,
               &s.A3T1V0, &s.A3T2V0, &s.I1,   &s.I2,     &s.I3,     &s.I4};
  for (Cplx* x : z) *x = r.cnext();
  return s;
}

}  // namespace

TEST(ExchangeClosing, IsSimpsonWithTheLastWeightBroughtBackToOne) {
  // NPK = 4: points k = s, 2s, 3s, 4s with weights 4, 2, 4, 2 in the sums;
  // closed: (s/3)(4 f1 + 2 f2 + 4 f3 + f4), f = Z_k P (the term at k = 0 is 0).
  const ExchangeFixture f = makeFixture(4, 3);
  for (ExchangeRole role : {ExchangeRole::A, ExchangeRole::B}) {
    ExchangeTerm t;
    makeExchangeTerm(role, f.run, f.ep, f.xp, f.sp, f.w, t);
    CurrentSums s;
    int32_t iloop = 0;
    ExchangeGeometry last;
    ExchangePieces lastP;
    const int32_t nk = runExchangeGrid(t, s, iloop, last, lastP);
    ASSERT_EQ(nk, 4);
    closeExchangeSums(t.SK, nk, last.Zk, lastP, s);
    const double wts[4] = {4.0, 2.0, 4.0, 1.0};
    Cplx one, gav, a3t2, i2, i4;
    for (int i = 0; i < 4; ++i) {
      ExchangeGeometry g;
      ExchangePieces p;
      exchangeGeometry(t, (i + 1) * f.run.exchange.SK, 1.0, g);
      exchangePieces(t, g, p);
      one += wts[i] * (g.Zk * p.DONEV0);
      gav += wts[i] * (g.Zk * p.DGA0V(3));
      a3t2 += wts[i] * (g.Zk * p.DA3T2V(1));
      i2 += wts[i] * (g.Zk * p.g2);
      i4 += wts[i] * (g.Zk * p.g4);
    }
    const double h = f.run.exchange.SK / 3.0;
    expectNear(s.ONEV0, h * one, 1e-13, "ONEV0");
    expectNear(s.GA0V(3), h * gav, 1e-13, "GA0V(3)");
    expectNear(s.A3T2V(1), h * a3t2, 1e-13, "A3T2V(1)");
    expectNear(s.I2, h * i2, 1e-13, "I2");
    expectNear(s.I4, h * i4, 1e-13, "I4");
  }
}

TEST(ExchangeClosing, NoGridPointLeavesZeroSums) {
  CurrentSums s;
  ExchangePieces p;
  p.DONEV0 = Cplx(5.0, 1.0);
  // The leftover piece and Zk are non-zero on purpose: with a count of zero they must not show up
  // in the sums.
  closeExchangeSums(0.0, 0, Cplx(0.0, 3.0), p, s);
  EXPECT_EQ(cabs(s.ONEV0), 0.0);
  scaleExchangeSums(0.02, s);
  EXPECT_EQ(cabs(s.TWOV0), 0.0);
}

TEST(ExchangeClosing, ScalingTouchesOnlyTheSigmaQSums) {
  CurrentSums s = randomSums(4);
  const CurrentSums before = s;
  // A factor of 0.25 is a power of two, so the products are exact and can be compared with
  // EXPECT_EQ.
  scaleExchangeSums(0.25, s);
  EXPECT_EQ(s.TWOV0.re, 0.25 * before.TWOV0.re);
  EXPECT_EQ(s.TWOPV0.im, 0.25 * before.TWOPV0.im);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(s.TWOV(c).im, 0.25 * before.TWOV(c).im);
    EXPECT_EQ(s.TWOPV(c).re, 0.25 * before.TWOPV(c).re);
    EXPECT_TRUE(sameBits(s.ONEV(c), before.ONEV(c)));
    EXPECT_TRUE(sameBits(s.ONEPV(c), before.ONEPV(c)));
  }
  EXPECT_TRUE(sameBits(s.VFV0, before.VFV0));
}

TEST(ExchangeFlavours, EachSumEntersItsCurrentsWithItsCoefficient) {
  // One sum at a time set to v (all three components) and its time component
  // to v0: current j must be r_j i v (time: r_j i v0) with the real factor r_j
  // worked out by hand from the flavour-current formulas (0 for the currents
  // the sum does not enter). The scalar sums I1..I4 enter both alike.
  const Assembly f = factors();
  const CurrentFormFactors& ffs = f.xp.currents;
  const double F1_0 = ffs.singlet.F1, F2_0 = ffs.singlet.F2, G_0 = ffs.singlet.G;
  const double F1_3 = ffs.isovector.F1, F2_3 = ffs.isovector.F2, G_3 = ffs.isovector.G;
  const double F1_8 = ffs.octet.F1, F2_8 = ffs.octet.F2, G_8 = ffs.octet.G;
  const double t3 = f.run.exchange.T3, tau3 = f.run.exchange.TAU3, GP = f.xp.GPOLE;
  const double M = f.run.M, QB = f.xp.QBAR2;
  const double c0 = -1.224744871391589, c8 = 0.8660254037844386, a0 = 3.0 * 0.408248290463863;
  using R6 = std::array<double, 6>;
  using CS = CurrentSums;
  struct Case {
    const char* name;
    Sph CS::*vec;  // a vector sum and its time component ...
    Cplx CS::*time;
    Cplx CS::*scal;  // ... or one of I1..I4
    std::function<R6(double sig, double kap, double qx)> r;
  };
  const Case cases[] = {
      {"ONEV", &CS::ONEV, &CS::ONEV0, nullptr,
       [&](double, double, double) { return R6{c0 * F1_0, t3 * F1_3, c8 * F1_8, 0, 0, 0}; }},
      {"TWOV", &CS::TWOV, &CS::TWOV0, nullptr,
       [&](double, double, double) { return R6{c0 * F2_0, t3 * F2_3, c8 * F2_8, 0, 0, 0}; }},
      {"ONEPV", &CS::ONEPV, &CS::ONEPV0, nullptr,
       [&](double sig, double, double) { return R6{0, sig * tau3 * F1_3, 0, 0, 0, 0}; }},
      {"TWOPV", &CS::TWOPV, &CS::TWOPV0, nullptr,
       [&](double sig, double, double) { return R6{0, sig * tau3 * F2_3, 0, 0, 0, 0}; }},
      {"VFV", &CS::VFV, &CS::VFV0, nullptr,
       [&](double sig, double, double) {
         return R6{0, 2.0 * sig * tau3 * (F1_3 + 0.5), 0, 0, 0, 0};
       }},
      {"GA0V", &CS::GA0V, &CS::GA0V0, nullptr,
       [&](double, double, double) { return R6{0, 0, 0, a0 * G_0, t3 * G_3, c8 * G_8}; }},
      {"AD3V", &CS::AD3V, &CS::AD3V0, nullptr,
       [&](double sig, double, double) {
         return R6{0, 0, 0, 0, -sig * tau3 * (G_3 + (F1_3 + F2_3) / (2.0 * G_3)), 0};
       }},
      {"A3T1V", &CS::A3T1V, &CS::A3T1V0, nullptr,
       [&](double sig, double, double) { return R6{0, 0, 0, 0, sig * tau3 * G_3, 0}; }},
      {"A3T2V", &CS::A3T2V, &CS::A3T2V0, nullptr,
       [&](double sig, double, double) {
         return R6{0, 0, 0, 0, sig * tau3 * F2_3 / (2.0 * G_3), 0};
       }},
      {"I1", nullptr, nullptr, &CS::I1,
       [&](double, double, double qx) { return R6{0, 0, 0, 0, 2.0 * t3 * qx * GP / M, 0}; }},
      {"I2", nullptr, nullptr, &CS::I2,
       [&](double, double kap, double qx) {
         return R6{0, 4.0 * tau3 * (qx / QB) * (F1_3 + kap * 0.5), 0, 0, 0, 0};
       }},
      {"I3", nullptr, nullptr, &CS::I3,
       [&](double, double, double qx) { return R6{0, 0, 0, 0, -t3 * qx * GP, 0}; }},
      {"I4", nullptr, nullptr, &CS::I4,
       [&](double, double, double qx) { return R6{0, 0, 0, 0, -tau3 * qx * GP, 0}; }},
  };
  const Cplx v(0.7, -0.2), v0(-1.3, 0.4);
  for (ExchangeRole role : {ExchangeRole::A, ExchangeRole::B}) {
    const bool A = role == ExchangeRole::A;
    const double sig = A ? 1.0 : -1.0, kap = A ? 2.0 : 1.0;
    for (const Case& cs : cases) {
      CurrentSums s;
      if (cs.scal) {
        s.*cs.scal = v;
      } else {
        for (int c = 1; c <= 3; ++c) (s.*cs.vec)(c) = v;
        s.*cs.time = v0;
      }
      FlavourCurrents fc;
      flavourCurrents(role, f, s, fc);
      const R6 rv = cs.r(sig, kap, f.xp.q), r0 = cs.r(sig, 1.0, f.ep.OMBAR);
      const Cplx tv = cs.scal ? v : v0;
      for (int j = 1; j <= 6; ++j) {
        const std::string what =
            std::string(cs.name) + (A ? " A" : " B") + " current " + std::to_string(j);
        for (int c = 1; c <= 3; ++c) expectNear(fc.V[j - 1](c), (rv[j - 1] * I) * v, 1e-14, what);
        expectNear(fc.V0[j - 1], (r0[j - 1] * I) * tv, 1e-14, what + " time");
      }
    }
  }
}

// The singlet axial current is 3 (c G_0 i) GA0V with c = 0.408248290463863,
// one unit in the last place below 1/sqrt(6): the current carries the bits of
// that literal, and the correctly rounded 1/sqrt(6) would give others.
TEST(ExchangeFlavours, SingletAxialCoefficientIsOneUnitBelowInverseSqrt6) {
  const double c = 0.408248290463863;
  ASSERT_EQ(c, std::nextafter(1 / std::sqrt(6.0), 0.0));
  Assembly f = factors();
  f.xp.currents.singlet.G = 0.5;  // a value that keeps the last bit of c
  const double G_0 = f.xp.currents.singlet.G;
  CurrentSums s;
  const Cplx v(0.7, -0.2), v0(-1.3, 0.4);
  for (int k = 1; k <= 3; ++k) s.GA0V(k) = v;
  s.GA0V0 = v0;
  for (ExchangeRole role : {ExchangeRole::A, ExchangeRole::B}) {
    FlavourCurrents fc;
    flavourCurrents(role, f, s, fc);
    const Cplx want = 3.0 * (c * G_0 * I) * v;
    const Cplx rounded = 3.0 * ((1 / std::sqrt(6.0)) * G_0 * I) * v;
    ASSERT_FALSE(sameBits(want, rounded));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(sameBits(fc.V[3](k), want)) << k;
    EXPECT_TRUE(sameBits(fc.V0[3], 3.0 * (c * G_0 * I) * v0));
  }
}

// Each contribution to currents 2 and 5 carries exactly one factor T3 or TAU3. Reversing both
// signs therefore negates every product and partial sum, and since rounding is symmetric in sign
// the results are exact negatives. The other four contain neither factor and keep their bits.
TEST(ExchangeFlavours, NeutronTargetFlipsOnlyTheIsovectorCurrents) {
  const CurrentSums s = randomSums(12);
  for (ExchangeRole role : {ExchangeRole::A, ExchangeRole::B}) {
    FlavourCurrents p, n;
    flavourCurrents(role, factors(0.5, 1.0), s, p);
    flavourCurrents(role, factors(-0.5, -1.0), s, n);
    for (int j : {1, 3, 4, 6}) {
      EXPECT_TRUE(sameBits(p.V0[j - 1], n.V0[j - 1])) << j;
      for (int c = 1; c <= 3; ++c) EXPECT_TRUE(sameBits(p.V[j - 1](c), n.V[j - 1](c))) << j;
    }
    for (int j : {2, 5}) {
      EXPECT_EQ(p.V0[j - 1].re, -n.V0[j - 1].re) << j;
      EXPECT_EQ(p.V0[j - 1].im, -n.V0[j - 1].im) << j;
      for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(p.V[j - 1](c).re, -n.V[j - 1](c).re) << j;
        EXPECT_EQ(p.V[j - 1](c).im, -n.V[j - 1](c).im) << j;
      }
    }
  }
}

TEST(ExchangeFlavours, TermsDifferOnlyInTheIsovectorCurrents) {
  const CurrentSums s = randomSums(13);
  FlavourCurrents a, b;
  flavourCurrents(ExchangeRole::A, factors(), s, a);
  flavourCurrents(ExchangeRole::B, factors(), s, b);
  for (int j : {1, 3, 4, 6}) {
    EXPECT_TRUE(sameBits(a.V0[j - 1], b.V0[j - 1]));
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(sameBits(a.V[j - 1](c), b.V[j - 1](c)));
  }
  // The same sums go into both terms, so the difference comes from the role alone.
  for (int j : {2, 5}) EXPECT_NE(a.V0[j - 1].re, b.V0[j - 1].re);
}

TEST(ExchangeWeights, SingleWeightsPickOneCurrent) {
  const CurrentSums s = randomSums(14);
  FlavourCurrents fa, fb;
  flavourCurrents(ExchangeRole::A, factors(), s, fa);
  flavourCurrents(ExchangeRole::B, factors(), randomSums(15), fb);
  const double zero[6] = {0, 0, 0, 0, 0, 0};
  const double w4[6] = {0, 0, 0, 1, 0, 0};
  ExchangeCurrent xc;
  xc.Z2J0 = Cplx(9.0, 9.0);  // term A assigns whatever was there
  // The first weight array acts on the time components, the second on the spatial ones.
  weightCurrents(ExchangeRole::A, zero, w4, fa, xc);
  EXPECT_EQ(cabs(xc.Z2J0), 0.0);
  EXPECT_TRUE(sameBits(xc.Z2J, fa.V[3]));
  // Term B adds to what term A left in xc, so A has to run first for each pair.
  weightCurrents(ExchangeRole::B, zero, w4, fb, xc);
  EXPECT_EQ(cabs(xc.Z2J0), 0.0);
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(sameBits(xc.Z2J(c), fa.V[3](c) + fb.V[3](c)));
  // All WGTB zero: the spatial part vanishes, the time component does not.
  const double w2[6] = {0, 0.5, 0, 0, 0, 0};
  // Running term A again discards the accumulated A + B result.
  weightCurrents(ExchangeRole::A, w2, zero, fa, xc);
  EXPECT_TRUE(sameBits(xc.Z2J0, 0.5 * fa.V0[1]));
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(cabs(xc.Z2J(c)), 0.0);
}

TEST(ExchangeWeights, TimeTermsAddedFromJ4AndSpaceTermsFromJ2) {
  // General values: the result is the left-to-right sum in the orders
  // j = 4, 5, 6, 1, 2, 3 (time component) and j = 2, 5, 3, 1, 4, 6 (space).
  FlavourCurrents fc;
  Lcg r(16);
  for (int j = 0; j < 6; ++j) {
    fc.V0[j] = r.cnext();
    fc.V[j] = r.snext();
  }
  const double WA[6] = {1.1, 0.9, 1.3, 0.7, 1.7, 0.3};
  const double WB[6] = {0.6, 1.4, 0.2, 1.9, 0.8, 1.2};
  auto sum0 = [&](Cplx start, bool from) {
    Cplx z = from ? start + WA[3] * fc.V0[3] : WA[3] * fc.V0[3];
    for (int j : {5, 6, 1, 2, 3}) z = z + WA[j - 1] * fc.V0[j - 1];
    return z;
  };
  auto sumV = [&](Cplx start, bool from, int c) {
    Cplx z = from ? start + WB[1] * fc.V[1](c) : WB[1] * fc.V[1](c);
    for (int j : {5, 3, 1, 4, 6}) z = z + WB[j - 1] * fc.V[j - 1](c);
    return z;
  };
  ExchangeCurrent xc;
  weightCurrents(ExchangeRole::A, WA, WB, fc, xc);
  EXPECT_TRUE(sameBits(xc.Z2J0, sum0(Cplx(), false)));
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(sameBits(xc.Z2J(c), sumV(Cplx(), false, c)));
  const ExchangeCurrent a = xc;
  weightCurrents(ExchangeRole::B, WA, WB, fc, xc);
  EXPECT_TRUE(sameBits(xc.Z2J0, sum0(a.Z2J0, true)));
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(sameBits(xc.Z2J(c), sumV(a.Z2J(c), true, c)));

  // Values for which the order shows: 2^53 absorbs a following 1, so only the
  // orders above give 0.75 (in the natural order 1..6 the result is 2 or 2.75).
  const double big = 9007199254740992.0;
  const double t0[6] = {-big, 0.5, 0.25, big, 1.0, 1.0};  // j = 4, 5, 6, 1, 2, 3
  const double tv[6] = {-big, big, 1.0, 0.5, 1.0, 0.25};  // j = 2, 5, 3, 1, 4, 6
  FlavourCurrents o;
  for (int j = 0; j < 6; ++j) {
    o.V0[j] = Cplx(t0[j]);
    for (int c = 1; c <= 3; ++c) o.V[j](c) = Cplx(tv[j]);
  }
  const double ones[6] = {1, 1, 1, 1, 1, 1};
  weightCurrents(ExchangeRole::A, ones, ones, o, xc);
  EXPECT_EQ(xc.Z2J0.re, 0.75);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(xc.Z2J(c).re, 0.75);
}
