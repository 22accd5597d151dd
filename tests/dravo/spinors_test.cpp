// The spin-pair table and the spinor blocks against explicit Pauli-matrix
// algebra: every block is a matrix element <m'| ... |m> of products of sigma
// with the nucleon momenta, which the test forms from 2x2 matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "loops_fixture.h"

namespace {

using namespace dravo;
using loops_test::Chain;
using loops_test::standardRun;

const double kSqrt2 = std::sqrt(2.0);

struct M2 {
  Cplx a[2][2];
};
M2 mul(const M2& x, const M2& y) {
  M2 r;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) r.a[i][j] = x.a[i][0] * y.a[0][j] + x.a[i][1] * y.a[1][j];
  return r;
}
const M2 kSigma[3] = {
    {{{Cplx(0), Cplx(1)}, {Cplx(1), Cplx(0)}}},
    {{{Cplx(0), Cplx(0, -1)}, {Cplx(0, 1), Cplx(0)}}},
    {{{Cplx(1), Cplx(0)}, {Cplx(0), Cplx(-1)}}},
};
// sigma . v for a real Cartesian vector
M2 sdot(const double v[3]) {
  M2 r;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      r.a[i][j] = v[0] * kSigma[0].a[i][j] + v[1] * kSigma[1].a[i][j] + v[2] * kSigma[2].a[i][j];
  return r;
}
// <m'|A|m>, with m = +1/2 the first and m = -1/2 the second basis state
Cplx elem(const M2& A, int m2, int mp2) { return A.a[mp2 > 0 ? 0 : 1][m2 > 0 ? 0 : 1]; }
// spherical components of a Cartesian (complex) vector
Sph spherical(const Cplx c[3]) {
  Sph s;
  s(1) = (c[0] - I * c[1]) / kSqrt2;
  s(2) = c[2];
  s(3) = -((c[0] + I * c[1]) / kSqrt2);
  return s;
}
// spherical components of the vector operator <m'| L sigma R |m>
Sph sigmaElement(const M2& L, const M2& R, int m2, int mp2) {
  Cplx c[3];
  for (int k = 0; k < 3; ++k) c[k] = elem(mul(mul(L, kSigma[k]), R), m2, mp2);
  return spherical(c);
}
M2 unit() { return {{{Cplx(1), Cplx(0)}, {Cplx(0), Cplx(1)}}}; }

void expectNear(Cplx got, Cplx want, double tol, const char* what, int pair) {
  EXPECT_NEAR(got.re, want.re, tol) << what << " pair " << pair;
  EXPECT_NEAR(got.im, want.im, tol) << what << " pair " << pair;
}

TEST(SpinTable, PairsInLoopOrderWithTheirSpinMatrixElements) {
  const SpinTable st = makeSpinTable(consea());
  // (m, m') = (-1/2,-1/2), (-1/2,+1/2), (+1/2,-1/2), (+1/2,+1/2)
  const int m2[4] = {-1, -1, 1, 1}, mp2[4] = {-1, 1, -1, 1}, mu[4] = {0, 1, -1, 0};
  const double V[4][3] = {{0, -1, 0}, {0, 0, -kSqrt2}, {kSqrt2, 0, 0}, {0, 1, 0}};
  for (int n = 0; n < 4; ++n) {
    const SpinPair& sp = st.pair[n];
    EXPECT_EQ(sp.M2, m2[n]);
    EXPECT_EQ(sp.MP2, mp2[n]);
    EXPECT_EQ(sp.MU, mu[n]);
    EXPECT_EQ(sp.DELTA, m2[n] == mp2[n] ? 1.0 : 0.0);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(sp.V(k), V[n][k - 1], 1e-14) << "pair " << n << " k " << k;
      // only V(2 + mu) is nonzero, and exactly so
      if (k != 2 + sp.MU) {
        EXPECT_EQ(sp.V(k), 0.0);
      }
    }
    // V is <m'|sigma|m> in spherical components
    const Sph s = sigmaElement(unit(), unit(), m2[n], mp2[n]);
    for (int k = 1; k <= 3; ++k) expectNear(Cplx(sp.V(k)), s(k), 1e-14, "V", n);
  }
}

// Every block of every pair equals its Pauli-matrix element, at points off
// the q axis (p'_x > 0) of the standard run.
TEST(SpinBlocks, EqualThePauliMatrixElements) {
  for (double fx : {0.1, 0.5, 0.9}) {
    Chain c(standardRun(), 600.0, 0.4, fx);
    const XPoint& xp = c.xp;
    ASSERT_GT(xp.pfx, 0.1);
    const double pf[3] = {xp.pfx, xp.pfy, xp.pfz}, p[3] = {xp.pfx, xp.pfy, xp.pz};
    const M2 sp_ = sdot(p), spf = sdot(pf);
    const double nI = xp.EpM, nF = xp.EfM;
    for (int n = 0; n < 4; ++n) {
      const SpinPair& sp = c.st.pair[n];
      PairWork& w = c.w;
      spinBlocks(xp, sp, w);
      const int m2 = sp.M2, mp2 = sp.MP2;
      const double tol = 1e-14;
      expectNear(w.ZSI, elem(sp_, m2, mp2) / nI, tol, "ZSI", n);
      expectNear(w.ZSF, elem(spf, m2, mp2) / nF, tol, "ZSF", n);
      expectNear(w.ZSIF, elem(mul(spf, sp_), m2, mp2) / nI / nF, tol, "ZSIF", n);
      const Sph ud = sigmaElement(unit(), sp_, m2, mp2);
      const Sph du = sigmaElement(spf, unit(), m2, mp2);
      const Sph dd = sigmaElement(spf, sp_, m2, mp2);
      for (int k = 1; k <= 3; ++k) {
        expectNear(w.ZVUU(k), Cplx(sp.V(k)), 0.0, "ZVUU", n);
        expectNear(w.ZVUD(k), ud(k) / nI, tol, "ZVUD", n);
        expectNear(w.ZVDU(k), du(k) / nF, tol, "ZVDU", n);
        expectNear(w.ZVDD(k), dd(k) / nI / nF, tol, "ZVDD", n);
      }
    }
  }
}

// p' along q: the transverse components vanish, so does the vector product,
// and the spin-flip pairs have no scalar blocks.
TEST(SpinBlocks, MomentaAlongQ) {
  Chain c(standardRun(), 600.0, 0.4, 0.5);
  XPoint xp = c.xp;
  xp.pfx = 0.0;
  for (int k : {1, 3}) xp.ZPF(k) = xp.ZPM(k) = Cplx(0.0);
  spinPrelude(c.run, c.tp, c.ep, xp);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(xp.ZCROS(k).re, 0.0);
    EXPECT_EQ(xp.ZCROS(k).im, 0.0);
  }
  for (const SpinPair& sp : c.st.pair) {
    PairWork w;
    spinBlocks(xp, sp, w);
    EXPECT_EQ(w.ZSIF.re, sp.DELTA * xp.PDOTPF);
    EXPECT_EQ(w.ZSIF.im, 0.0);
    if (sp.MU != 0) {
      EXPECT_EQ(w.ZSI.re, 0.0);
      EXPECT_EQ(w.ZSF.re, 0.0);
    }
  }
}

// Pair (-1/2, +1/2): ZSI = sqrt2 ZPM(1)/(E_p + M); pair (+1/2, -1/2):
// ZSI = -sqrt2 ZPM(3)/(E_p + M).
TEST(SpinBlocks, SpinFlipScalars) {
  Chain c(standardRun(), 600.0, 0.4, 0.5);
  PairWork up, down;
  spinBlocks(c.xp, c.st.pair[1], up);
  spinBlocks(c.xp, c.st.pair[2], down);
  EXPECT_NEAR(up.ZSI.re, kSqrt2 * c.xp.ZPM(1).re / c.xp.EpM, 1e-15);
  EXPECT_NEAR(down.ZSI.re, -kSqrt2 * c.xp.ZPM(3).re / c.xp.EpM, 1e-15);
}

// The prelude: SNORM^2 = (E_p + M)(E' + M); PDOTPF (E_p + M)(E' + M) is the
// Cartesian p.p'; ZCROS is the spherical p' x p over (E_p + M)(E' + M); CEX is
// the coupling 179.7 (single precision) times SNORM over (2 pi)^3; the spin
// sums start at zero.
TEST(SpinPrelude, NormalisationAndVectorProduct) {
  Chain c(standardRun(), 600.0, 0.4, 0.3);
  const XPoint& xp = c.xp;
  const double nn = (c.ep.Ep + c.run.M) * (c.run.M + c.ep.Ef);
  EXPECT_NEAR(xp.SNORM * xp.SNORM, nn, 1e-12 * nn);
  const double pdot = xp.pfx * xp.pfx + xp.pz * xp.pfz;
  EXPECT_NEAR(xp.PDOTPF * nn, pdot, 1e-13);
  // p' x p with p' = (pfx, 0, pfz), p = (pfx, 0, pz): (0, pfz pfx - pfx pz, 0)
  const Cplx cr[3] = {Cplx(0), Cplx(xp.pfz * xp.pfx - xp.pfx * xp.pz), Cplx(0)};
  const Sph s = spherical(cr);
  for (int k = 1; k <= 3; ++k) expectNear(xp.ZCROS(k), s(k) / nn, 1e-14, "ZCROS", k);
  const double twopi = 2 * c.run.PI;
  EXPECT_NEAR(xp.CEX, 179.6999969482422 * xp.SNORM / (twopi * twopi * twopi), 1e-13);
  EXPECT_EQ(xp.GPq0, xp.GPOLE * c.ep.q0);
  EXPECT_EQ(xp.GPq, xp.GPOLE * xp.q);
  EXPECT_EQ(xp.HW00 + xp.HW0Z + xp.HWZZ + xp.HWT1 + xp.HWT2 + xp.HWTP, 0.0);
}

// The paths of the exchange current: NPK = 0 gives a zero exchange current
// and ILOOP = 0 whatever the switches; with the switches off the current is
// zero too; ILOOP ends at the number of term B's points, 0 without term B.
// A deck NPK of 3 is made even by the set-up: 4 points.
TEST(ExchangePaths, SwitchesAndEmptyGrid) {
  struct Case {
    int32_t NPK, ICONTA, ICONTB;
    bool zero;
    int32_t ILOOP;
  };
  const Case cases[] = {
      {0, 1, 1, true, 0},  {0, 0, 0, true, 0},  {3, 0, 0, true, 0},
      {3, 1, 0, false, 0}, {3, 0, 1, false, 4}, {3, 1, 1, false, 4},
      {-1, 1, 1, true, 0},  // no grid points: both assemblies give zero
  };
  for (const Case& k : cases) {
    dravo::Deck d = loops_test::standardDeck();
    d.NPK = k.NPK;
    d.ICONTA = k.ICONTA;
    d.ICONTB = k.ICONTB;
    d.WGTA[0] = d.WGTA[1] = d.WGTA[3] = d.WGTA[4] = 1.0;
    d.WGTB[0] = d.WGTB[1] = d.WGTB[3] = d.WGTB[4] = 1.0;
    Chain c(runConstants(d), 600.0, 0.4, 0.5);
    // the spin loop prepares the exchange inputs and runs the paths
    spinLoop(c.run, c.tp, c.ep, c.xp, c.st, c.w);
    EXPECT_EQ(c.w.ILOOP, k.ILOOP) << k.NPK << k.ICONTA << k.ICONTB;
    ExchangeCurrent xc;
    xc.Z2J0 = Cplx(7, 7);  // must be overwritten by every path
    exchangePaths(c.run, c.ep, c.xp, c.st.pair[0], c.w, xc);
    double size = std::fabs(xc.Z2J0.re) + std::fabs(xc.Z2J0.im);
    for (int j = 1; j <= 3; ++j) size += std::fabs(xc.Z2J(j).re) + std::fabs(xc.Z2J(j).im);
    if (k.zero)
      EXPECT_EQ(size, 0.0) << k.NPK << k.ICONTA << k.ICONTB;
    else
      EXPECT_GT(size, 0.0) << k.NPK << k.ICONTA << k.ICONTB;
  }
}

}  // namespace
