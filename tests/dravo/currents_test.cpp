// The nucleon current of the spin pairs against identities of the free
// nucleon current between on-shell spinors, the spin sums and the integrand.
#include <gtest/gtest.h>

#include <cmath>

#include "loops_fixture.h"

namespace {

using namespace dravo;
using loops_test::Chain;
using loops_test::standardRun;

double mag(Cplx z) { return std::sqrt(z.re * z.re + z.im * z.im); }
double size(const Current& J) { return mag(J.J0) + mag(J.Jx) + mag(J.Jy) + mag(J.Jz); }

// The currents of the four pairs at a point, with no exchange current.
void pairCurrents(Chain& c, Current J[4]) {
  const ExchangeCurrent none;
  for (int n = 0; n < 4; ++n) {
    spinBlocks(c.xp, c.st.pair[n], c.w);
    J[n] = pairCurrent(c.run, c.tp, c.ep, c.xp, c.st.pair[n], c.w, none);
  }
}

// A few points spread over the kinematics of the standard run.
struct Where {
  double T, fe, fx;
};
const Where kPoints[] = {{300, 0.2, 0.1}, {600, 0.5, 0.5}, {800, 0.9, 0.8}, {850, 0.1, 0.95}};

// With q0 = OMBAR (IOMBAR >= 0) both nucleons are on their mass shells, and
// the Gordon identity makes the two current operators equal:
// F1 gamma + F2 sigma q/(2M) = (F1 + F2) gamma - F2 (p + p')/(2M).
TEST(PairCurrent, GordonIdentityBetweenTheTwoOperators) {
  for (const Where& w : kPoints) {
    dravo::Run r1 = standardRun(), r2 = standardRun();
    r1.deck.ICC = 1;
    r2.deck.ICC = 2;
    Chain c1(r1, w.T, w.fe, w.fx), c2(r2, w.T, w.fe, w.fx);
    Current J1[4], J2[4];
    pairCurrents(c1, J1);
    pairCurrents(c2, J2);
    for (int n = 0; n < 4; ++n) {
      const double tol = 1e-12 * size(J2[n]);
      EXPECT_NEAR(J1[n].J0.re, J2[n].J0.re, tol) << w.T << " pair " << n;
      EXPECT_NEAR(J1[n].J0.im, J2[n].J0.im, tol);
      EXPECT_NEAR(J1[n].Jx.re, J2[n].Jx.re, tol);
      EXPECT_NEAR(J1[n].Jx.im, J2[n].Jx.im, tol);
      EXPECT_NEAR(J1[n].Jy.re, J2[n].Jy.re, tol);
      EXPECT_NEAR(J1[n].Jy.im, J2[n].Jy.im, tol);
      EXPECT_NEAR(J1[n].Jz.re, J2[n].Jz.re, tol);
      EXPECT_NEAR(J1[n].Jz.im, J2[n].Jz.im, tol);
    }
  }
}

// The vector current between on-shell spinors is conserved: with the axial
// couplings off and q0 = OMBAR, OMBAR J0 = q Jz for every pair and operator.
TEST(PairCurrent, VectorCurrentIsConserved) {
  for (int32_t ICC : {1, 2}) {
    for (const Where& w : kPoints) {
      dravo::Run r = standardRun();
      r.deck.ICC = ICC;
      r.deck.CPLT.gamma[1] = r.deck.CPLS.gamma[1] = 0.0;
      Chain c(r, w.T, w.fe, w.fx);
      ASSERT_EQ(c.xp.G1SPC, 0.0);
      Current J[4];
      pairCurrents(c, J);
      for (int n = 0; n < 4; ++n) {
        const double tol = 1e-12 * size(J[n]) * c.xp.q;
        const Cplx d = c.ep.OMBAR * J[n].J0 - c.xp.q * J[n].Jz;
        EXPECT_NEAR(d.re, 0.0, tol) << "ICC " << ICC << " T " << w.T << " pair " << n;
        EXPECT_NEAR(d.im, 0.0, tol);
        EXPECT_GT(size(J[n]), 0.0);
      }
    }
  }
}

// ICC < 0 replaces Jz by omega J0/q, so HWZZ = (omega/q)^2 HW00 and
// HW0Z = 2 (omega/q) HW00 at every point.
TEST(SpinSums, CurrentConservationOption) {
  for (int32_t ICC : {-1, -2}) {
    for (const Where& w : kPoints) {
      dravo::Run r = standardRun();
      r.deck.ICC = ICC;
      Chain c(r, w.T, w.fe, w.fx);
      spinLoop(c.run, c.tp, c.ep, c.xp, c.st, c.w);
      const double oq = c.tp.OMEGA / c.xp.q;
      EXPECT_NEAR(c.xp.HWZZ, oq * oq * c.xp.HW00, 1e-12 * c.xp.HWZZ);
      EXPECT_NEAR(c.xp.HW0Z, 2 * oq * c.xp.HW00, 1e-12 * std::fabs(c.xp.HW0Z));
    }
  }
}

// |J0|^2, |Jz|^2, |Jx|^2 and |Jy|^2 summed over the pairs are never negative,
// and the spin sums are those of the four pair currents.
TEST(SpinSums, SumsOfThePairCurrents) {
  for (int32_t ICC : {1, 2, -2}) {
    for (int32_t IOMBAR : {-1, 1}) {
      for (const Where& w : kPoints) {
        dravo::Run r = standardRun();
        r.deck.ICC = ICC;
        r.deck.IOMBAR = IOMBAR;
        Chain c(r, w.T, w.fe, w.fx);
        Current J[4];
        pairCurrents(c, J);
        double h00 = 0, hzz = 0, ht1 = 0, ht2 = 0, htp = 0;
        for (const Current& j : J) {
          h00 += mag(j.J0) * mag(j.J0);
          hzz += mag(j.Jz) * mag(j.Jz);
          ht1 += mag(j.Jx) * mag(j.Jx);
          ht2 += mag(j.Jy) * mag(j.Jy);
          htp += j.Jx.im * j.Jy.re - j.Jx.re * j.Jy.im;
        }
        spinLoop(c.run, c.tp, c.ep, c.xp, c.st, c.w);
        for (double h : {c.xp.HW00, c.xp.HWZZ, c.xp.HWT1, c.xp.HWT2}) EXPECT_GE(h, 0.0);
        EXPECT_NEAR(c.xp.HW00, h00, 1e-12 * h00);
        EXPECT_NEAR(c.xp.HWZZ, hzz, 1e-12 * hzz);
        EXPECT_NEAR(c.xp.HWT1, ht1, 1e-12 * ht1);
        EXPECT_NEAR(c.xp.HWT2, ht2, 1e-12 * ht2);
        EXPECT_NEAR(c.xp.HWTP, htp, 1e-12 * (ht1 + ht2));
      }
    }
  }
}

// The exchange current enters scaled by CEX and turned to Cartesian
// components: X0 = CEX Z2J0, X_x = CEX (Z2J(1) - Z2J(3))/sqrt2,
// X_y = i CEX (Z2J(1) + Z2J(3))/sqrt2, X_z = CEX Z2J(2).
TEST(PairCurrent, ExchangeCurrentInCartesianComponents) {
  Chain c(standardRun(), 600.0, 0.5, 0.5);
  SpinPair& sp = c.st.pair[1];
  spinBlocks(c.xp, sp, c.w);
  const ExchangeCurrent none;
  ExchangeCurrent xc;
  xc.Z2J0 = Cplx(0.3, -0.2);
  xc.Z2J(1) = Cplx(0.5, 0.1);
  xc.Z2J(2) = Cplx(-0.7, 0.4);
  xc.Z2J(3) = Cplx(0.2, 0.6);
  const Current J0 = pairCurrent(c.run, c.tp, c.ep, c.xp, sp, c.w, none);
  const Current J1 = pairCurrent(c.run, c.tp, c.ep, c.xp, sp, c.w, xc);
  const double C = c.xp.CEX, r2 = std::sqrt(2.0), tol = 1e-12;
  const Cplx dx = (xc.Z2J(1) - xc.Z2J(3)) * (C / r2);
  const Cplx dy = I * (xc.Z2J(1) + xc.Z2J(3)) * (C / r2);
  EXPECT_NEAR((J1.J0 - J0.J0).re, C * 0.3, tol);
  EXPECT_NEAR((J1.J0 - J0.J0).im, C * -0.2, tol);
  EXPECT_NEAR((J1.Jx - J0.Jx).re, dx.re, tol);
  EXPECT_NEAR((J1.Jx - J0.Jx).im, dx.im, tol);
  EXPECT_NEAR((J1.Jy - J0.Jy).re, dy.re, tol);
  EXPECT_NEAR((J1.Jy - J0.Jy).im, dy.im, tol);
  EXPECT_NEAR((J1.Jz - J0.Jz).re, C * -0.7, tol);
  EXPECT_NEAR((J1.Jz - J0.Jz).im, C * 0.4, tol);
}

// SNU enters only as the sign of the HWTP term: f(+1) + f(-1) = 2 f(0), and
// f(+1) - f(-1) is twice the HWTP term.
TEST(Integrand, NeutrinoSignOnlyInTheInterferenceTerm) {
  for (const Where& w : kPoints) {
    double f[3];
    const double snu[3] = {1.0, -1.0, 0.0};
    Chain c(standardRun(), w.T, w.fe, w.fx);
    spinLoop(c.run, c.tp, c.ep, c.xp, c.st, c.w);
    for (int s = 0; s < 3; ++s) {
      dravo::Run r = c.run;
      r.deck.SNU = snu[s];
      const TPoint tp = kineticEnergyPoint(r, c.tp.T);
      f[s] = integrand(r, tp, c.xp);
    }
    EXPECT_NEAR(f[0] + f[1], 2 * f[2], 1e-12 * std::fabs(f[2]));
    ASSERT_NE(c.xp.HWTP, 0.0);
    const double LP = -16 * c.run.ENU * c.tp.kl / c.xp.q *
                      (c.run.ENU * c.tp.El / c.tp.kl + c.tp.kl - c.tp.s * c.xp.cosl);
    const double pre = 4 * c.run.PI * c.run.PI * c.tp.NFZ * c.tp.kl * c.xp.FCOUP / c.run.ENU / 32;
    EXPECT_NEAR(f[0] - f[1], 2 * pre * LP * c.xp.HWTP, 1e-11 * std::fabs(f[0]));
    EXPECT_GT(f[0], 0.0);
  }
}

}  // namespace
