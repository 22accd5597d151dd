// The internal-momentum grid of the exchange terms and the geometry of a grid
// point, checked against the integrals that the closed forms stand for.
#include <gtest/gtest.h>

#include <cmath>

#include "dravo/exchange.h"
#include "exchange_fixture.h"

using namespace dravo;
using namespace dravo_test;

namespace {

// Composite Simpson rule over -1 <= c <= 1 in long double, fine enough that
// its error (~1e-15 here) is far below the tolerances.
template <class F>
long double simpson11(F f, int n = 20000) {
  const long double h = 2.0L / n;
  long double s = f(-1.0L) + f(1.0L);
  for (int i = 1; i < n; ++i) s += (i % 2 ? 4.0L : 2.0L) * f(-1.0L + i * h);
  return s * h / 3.0L;
}

ExchangeTerm termOf(ExchangeRole role, const ExchangeFixture& f) {
  ExchangeTerm t;
  makeExchangeTerm(role, f.run, f.ep, f.xp, f.sp, f.w, t);
  return t;
}

}  // namespace

TEST(ExchangeGrid, PointCountIsTheEvenIntervalCount) {
  // After the even-interval rule NPK is even and >= 2, s_k = k_F/NPK and the
  // upper end is guarded by s_k/3: the grid has exactly NPK points.
  const double kFs[] = {250.0 / 197.33, 1.0, 0.3};
  const int32_t npks[] = {2, 4, 8, 10, 64, 200, 1000};
  for (double kF : kFs) {
    for (int32_t npk : npks) {
      const double sk = kF / npk;
      EXPECT_EQ(exchangeGridPoints(sk, sk / 3.0 + kF), npk) << "kF=" << kF << " NPK=" << npk;
    }
  }
  // A negative NPK leaves the step 0: the quotient is not a number, no points.
  EXPECT_LT(exchangeGridPoints(0.0, 0.0 / 3.0 + 1.2), 1);
  EXPECT_LT(exchangeGridPoints(std::nan(""), 1.0), 1);
}

TEST(ExchangeGrid, WalksTheGridCountingEveryPoint) {
  for (int32_t npk : {2, 8}) {
    ExchangeFixture f = makeFixture(npk);
    const ExchangeTerm t = termOf(ExchangeRole::A, f);
    CurrentSums s;
    int32_t iloop = 3;  // the counter carries on from its incoming value
    ExchangeGeometry last;
    ExchangePieces lastP;
    EXPECT_EQ(runExchangeGrid(t, s, iloop, last, lastP), npk);
    EXPECT_EQ(iloop, 3 + npk);
    // The last point is s_k added npk - 1 times to s_k, and carries weight 2.
    double k = f.run.exchange.SK;
    for (int i = 1; i < npk; ++i) k = k + f.run.exchange.SK;
    EXPECT_TRUE(sameBits(last.k, k));
    EXPECT_NEAR(last.k, 250.0 / 197.33, 1e-14);
    EXPECT_EQ(last.wZk.im, 2.0 * last.Zk.im);
  }
}

TEST(ExchangeGrid, NoStepMeansNoPointsAndNoCount) {
  ExchangeFixture f = makeFixture(-3);
  const ExchangeTerm t = termOf(ExchangeRole::B, f);
  CurrentSums s;
  int32_t iloop = 0;
  ExchangeGeometry last;
  ExchangePieces lastP;
  EXPECT_LT(runExchangeGrid(t, s, iloop, last, lastP), 1);
  EXPECT_EQ(iloop, 0);
  EXPECT_EQ(s.ONEV0.re, 0.0);
  EXPECT_EQ(s.I1.im, 0.0);
}

TEST(ExchangeGeometry, ZkAndXAreTheAngularIntegralsOfThePropagator) {
  // Z_k = i 2 pi k^2 Int dc /(y + 2 k pG c) and (Z_k/i) X n = 2 pi k^2 Int dc
  // (k c) n /(y + 2 k pG c), with y + 2 k pG c the squared four-momentum
  // difference of the grid nucleon and the Fermi-sea nucleon minus m_pi^2.
  const ExchangeFixture f = makeFixture(8);
  for (ExchangeRole role : {ExchangeRole::A, ExchangeRole::B}) {
    const ExchangeTerm t = termOf(role, f);
    const long double M = f.run.M;
    const long double EG = role == ExchangeRole::A ? f.ep.Ef : f.ep.Ep;
    const long double pG = role == ExchangeRole::A ? f.ep.pf : f.ep.p;
    for (double k : {0.05, 0.4, 0.8, 1.26}) {
      ExchangeGeometry g;
      exchangeGeometry(t, k, 4.0, g);
      const long double Ek = std::sqrt(k * (long double)k + M * M);
      // (E_G - E_k)^2 - |pG - k|^2 - m_pi^2 with cos(angle) = c
      auto den = [&](long double c) {
        return (EG - Ek) * (EG - Ek) - (pG * pG + k * (long double)k - 2.0L * pG * k * c) -
               (long double)XMPI2;
      };
      const long double pi = std::acos(-1.0L);
      const long double i0 = simpson11([&](long double c) { return 1.0L / den(c); });
      const long double i1 = simpson11([&](long double c) { return k * c / den(c); });
      const double zk = (double)(2.0L * pi * k * k * i0);
      EXPECT_EQ(g.Zk.re, 0.0);
      EXPECT_NEAR(g.Zk.im, zk, 1e-12 * std::fabs(zk));
      EXPECT_NEAR(g.X, (double)(i1 / i0), 1e-11 * std::fabs((double)(i1 / i0)));
      EXPECT_EQ(g.wZk.im, 4.0 * g.Zk.im);
      // ZPA = X n, along the grid nucleon's momentum.
      const double n2 = role == ExchangeRole::A ? f.xp.pfz / f.ep.pf : f.xp.pz / f.ep.p;
      EXPECT_NEAR(g.ZPA(2).re, g.X * n2, 1e-15);
      EXPECT_NEAR(g.ZPA(1).re, g.X * (f.xp.pfx / pG) / std::sqrt(2.0), 1e-15);
    }
  }
}

TEST(ExchangeGeometry, ZCRKIsTheVectorProductOfXnWithK) {
  const ExchangeFixture f = makeFixture(8);
  const ExchangeTerm t = termOf(ExchangeRole::B, f);
  ExchangeGeometry g;
  exchangeGeometry(t, 0.7, 2.0, g);
  Cplx a[3], K[3];
  cartesian(g.ZPA, a);
  for (int j = 0; j < 3; ++j) K[j] = Cplx(f.xp.K[j]);
  const Sph cross =
      spherical(a[1] * K[2] - a[2] * K[1], a[2] * K[0] - a[0] * K[2], a[0] * K[1] - a[1] * K[0]);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(g.ZCRK(j).re, cross(j).re, 1e-14);
    EXPECT_NEAR(g.ZCRK(j).im, cross(j).im, 1e-14);
  }
  // With p'_y = 0 and K along q: ZCRK = (i ZPA(1) q/OMBAR, 0, -i ZPA(3) q/OMBAR).
  EXPECT_EQ(cabs(g.ZCRK(2)), 0.0);
}

TEST(ExchangeGeometry, SphericalAlgebraIsCartesianAlgebra) {
  // a.b is the Cartesian scalar product (no conjugation) and i[a,b] the
  // spherical vector product, for complex vectors as well.
  Lcg r(11);
  for (int n = 0; n < 20; ++n) {
    Cplx a[3], b[3];
    for (int j = 0; j < 3; ++j) a[j] = r.cnext();
    for (int j = 0; j < 3; ++j) b[j] = r.cnext();
    const Sph sa = spherical(a[0], a[1], a[2]);
    const Sph sb = spherical(b[0], b[1], b[2]);
    const Cplx d = dot(sa, sb);
    const Cplx e = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    EXPECT_NEAR(d.re, e.re, 1e-15);
    EXPECT_NEAR(d.im, e.im, 1e-15);
    const Sph c = ibracket(sa, sb);
    const Sph x =
        spherical(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    for (int j = 1; j <= 3; ++j) {
      EXPECT_NEAR(c(j).re, x(j).re, 1e-15);
      EXPECT_NEAR(c(j).im, x(j).im, 1e-15);
    }
  }
}

TEST(ExchangeGeometry, TermBIsTermAWithTheNucleonsExchanged) {
  // Term B's grid geometry, evaluated on the original point, must equal term
  // A's evaluated on a point whose final and initial nucleons are swapped
  // (energy, momentum, spherical components and z component) - bit for bit.
  const ExchangeFixture f = makeFixture(8);
  ExchangeFixture s = f;
  s.ep.Ef = f.ep.Ep;
  s.ep.Ep = f.ep.Ef;
  s.ep.pf = f.ep.p;
  s.ep.p = f.ep.pf;
  s.xp.ZPF = f.xp.ZPM;
  s.xp.ZPM = f.xp.ZPF;
  s.xp.pfz = f.xp.pz;
  s.xp.pz = f.xp.pfz;
  const ExchangeTerm tb = termOf(ExchangeRole::B, f);
  const ExchangeTerm ta = termOf(ExchangeRole::A, s);
  for (double k : {0.1, 0.63, 1.26}) {
    ExchangeGeometry gb, ga;
    exchangeGeometry(tb, k, 2.0, gb);
    exchangeGeometry(ta, k, 2.0, ga);
    EXPECT_TRUE(sameBits(gb.Ek, ga.Ek));
    EXPECT_TRUE(sameBits(gb.L, ga.L));
    EXPECT_TRUE(sameBits(gb.Zk, ga.Zk));
    EXPECT_TRUE(sameBits(gb.wZk, ga.wZk));
    EXPECT_TRUE(sameBits(gb.X, ga.X));
    EXPECT_TRUE(sameBits(gb.ZPA, ga.ZPA));
    EXPECT_TRUE(sameBits(gb.ZCRK, ga.ZCRK));
    EXPECT_TRUE(sameBits(gb.bU, ga.bU));
    EXPECT_TRUE(sameBits(gb.bD, ga.bD));
    EXPECT_TRUE(sameBits(gb.aUD, ga.aUD));
    EXPECT_TRUE(sameBits(gb.aDU, ga.aDU));
    EXPECT_TRUE(sameBits(gb.aUU, ga.aUU));
    EXPECT_TRUE(sameBits(gb.aDD, ga.aDD));
  }
  // ... and differ from term A's on the original point.
  ExchangeGeometry g1, g2;
  exchangeGeometry(termOf(ExchangeRole::A, f), 0.63, 2.0, g1);
  exchangeGeometry(tb, 0.63, 2.0, g2);
  EXPECT_NE(g1.X, g2.X);
}

TEST(ExchangeGeometry, OffShellGridNucleonGivesNaNWithoutStopping) {
  // Term A with E' below M: p_G is not a number, and so are L, Z_k and X.
  ExchangeFixture f = makeFixture(4);
  f.ep.Ef = f.run.M * 0.99;
  ExchangeGeometry g;
  exchangeGeometry(termOf(ExchangeRole::A, f), 0.5, 4.0, g);
  EXPECT_TRUE(std::isnan(g.L));
  EXPECT_TRUE(std::isnan(g.Zk.im));
  EXPECT_TRUE(std::isnan(g.X));
  EXPECT_TRUE(std::isnan(g.ZPA(2).re));
}
