/*
 * Combines the spinor blocks of one spin pair with the vertex coefficients into a current, adds
 * its products to the running sums in XPoint, and contracts those sums with the lepton factors.
 * addPairCurrent must run for each spin pair before integrand is called. Nothing here clears the
 * HW sums, so they have to be zero before the first pair.
 */
#include "dravo/currents.h"

namespace dravo {

namespace {
constexpr double RSQRT2 = 0.7071067811865475;  // 1/sqrt2
}  // namespace

Current pairCurrent(const Run& run, const TPoint& tp, const EPoint& ep, const XPoint& xp,
                    const SpinPair& sp, const PairWork& w, const ExchangeCurrent& xc) {
  const double SNORM = xp.SNORM;
  // exchange parts, scaled by CEX, in Cartesian components
  const double c = xp.CEX;
  // xc is read whatever the exchange switches say, so it must hold zeros when no exchange term has
  // run. These parts carry CEX but not SNORM.
  const Cplx X0 = c * xc.Z2J0;
  const Cplx Xx = -((xc.Z2J(3) - xc.Z2J(1)) * RSQRT2) * c;
  const Cplx Xy = ((c * I) * (xc.Z2J(1) + xc.Z2J(3))) * RSQRT2;
  const Cplx Xz = c * xc.Z2J(2);

  // Elements 1-3 spherical spatial components, element 6 the time component
  // (elements 4 and 5 are not used): gamma^mu (ZALP), sigma^{mu nu} q_nu
  // (ZBET), (p + p')^mu (ZGAM), gamma^mu gamma^5 (ZFIVE).
  Cplx ZALP[6], ZBET[6], ZGAM[6], ZFIVE[6];
  for (int k = 1; k <= 3; ++k) ZALP[k - 1] = SNORM * (w.ZVDU(k) + w.ZVUD(k));
  ZALP[5] = SNORM * (Cplx(sp.DELTA) + w.ZSIF);

  // d and e are the differences of the same blocks whose sums enter ZALP and ZFIVE.
  Sph d, e;
  for (int k = 1; k <= 3; ++k) {
    d(k) = w.ZVDU(k) - w.ZVUD(k);
    e(k) = w.ZVDD(k) - w.ZVUU(k);
  }
  const Sph& QSP = xp.QSP;
  // Scalar product of d and q in spherical components: 2 pairs with 2, while 1 pairs with 3 under
  // a minus sign.
  ZBET[5] = -SNORM * ((d(2) * QSP(2) - QSP(1) * d(3)) - QSP(3) * d(1));
  const Sph eq = bracket(e, QSP);
  for (int k = 1; k <= 3; ++k) ZBET[k - 1] = SNORM * (eq(k) - ep.q0 * d(k));

  // ZSIF enters with the opposite sign to ZALP[5]; this one scalar factor multiplies both the
  // momentum sum and the energy sum.
  const Cplx sdz = SNORM * (Cplx(sp.DELTA) - w.ZSIF);
  for (int k = 1; k <= 3; ++k) ZGAM[k - 1] = sdz * (xp.ZPF(k) + xp.ZPM(k));
  ZGAM[5] = sdz * (ep.Ef + ep.Ep);

  for (int k = 1; k <= 3; ++k) ZFIVE[k - 1] = SNORM * (w.ZVDD(k) + w.ZVUU(k));
  ZFIVE[5] = SNORM * (w.ZSI + w.ZSF);

  // pseudoscalar (pion-pole) term
  const Cplx P = SNORM * (w.ZSI - w.ZSF);

  Current J;
  // Coefficient slots 0, 1 and 2 belong to ZGAM, ZALP and ZBET, in the time set as in the space
  // set.
  J.J0 = xp.GPq0 * P + xp.G1TIM * ZFIVE[5] + xp.VCTIM[0] * ZGAM[5] + xp.VCTIM[2] * ZBET[5] +
         xp.VCTIM[1] * ZALP[5];
  // The exchange part must be in J0 before the ICC < 0 branch below, which derives Jz from J0 and
  // thereby drops the Xz added earlier.
  J.J0 = J.J0 + X0;
  Cplx A[3];
  for (int k = 0; k < 3; ++k)
    A[k] = xp.G1SPC * ZFIVE[k] + xp.VCSPC[0] * ZGAM[k] + xp.VCSPC[2] * ZBET[k] +
           xp.VCSPC[1] * ZALP[k];
  // Spherical to Cartesian, the same convention as Xx and Xy: x from element 1 minus element 3, y
  // from i times their sum, z is element 2.
  J.Jx = (A[0] - A[2]) * RSQRT2 + Xx;
  J.Jy = (I * (A[0] + A[2])) * RSQRT2 + Xy;
  // the pion-pole vector has no transverse components
  J.Jz = xp.GPq * P + A[1] + Xz;
  // current conservation: the longitudinal component from the time component,
  // with the energy transfer omega itself
  if (run.deck.ICC < 0) J.Jz = tp.OMEGA * J.J0 / xp.q;
  return J;
}

void addSpinSums(const Current& J, XPoint& xp) {
  xp.HW00 = xp.HW00 + (J.J0.re * J.J0.re + J.J0.im * J.J0.im);
  xp.HW0Z = xp.HW0Z + 2.0f * (J.J0.re * J.Jz.re + J.J0.im * J.Jz.im);
  xp.HWZZ = xp.HWZZ + (J.Jz.re * J.Jz.re + J.Jz.im * J.Jz.im);
  xp.HWT1 = xp.HWT1 + (J.Jx.re * J.Jx.re + J.Jx.im * J.Jx.im);
  xp.HWT2 = xp.HWT2 + (J.Jy.re * J.Jy.re + J.Jy.im * J.Jy.im);
  // Unlike the squared sums this one has a sign: Jx = 1 with Jy = i adds -1, with Jy = -i it adds
  // +1.
  xp.HWTP = xp.HWTP + (J.Jx.im * J.Jy.re - J.Jx.re * J.Jy.im);
}

void addPairCurrent(const Run& run, const TPoint& tp, const EPoint& ep, XPoint& xp,
                    const SpinPair& sp, const PairWork& w, const ExchangeCurrent& xc) {
  addSpinSums(pairCurrent(run, tp, ep, xp, sp, w, xc), xp);
}

// Divides by q, q2 and VLEP, so none may be zero. The float literals are powers of two and hence
// exact in double arithmetic.
double integrand(const Run& run, const TPoint& tp, const XPoint& xp) {
  const double q = xp.q, q2 = xp.q2, cosl = xp.cosl;
  const double LT =
      ((((((tp.kl * run.ENU) * xp.sin2l) * 0.5f) / q2 - (cosl - tp.b) * 0.5f) * 16.0f) * run.ENU) *
      tp.kl;
  const double L00 = ((tp.s * tp.s) - q2) - run.ML2;
  const double L0Z = (tp.a * tp.s) / q - tp.OMEGA * q;
  const double LZZ = (tp.a2 / q2 - tp.OMEGA2) + run.ML2;
  const double LP = (tp.LPpre / q) * (tp.LPsum - tp.s * cosl);
  const double B = (xp.HWT2 + xp.HWT1) * LT +
                   4.0 * ((LZZ * xp.HWZZ + L00 * xp.HW00) - L0Z * xp.HW0Z) + LP * xp.HWTP;
  return (((tp.FNORM * xp.AKIN) * B) / xp.VLEP) * 0.5f;
}

}  // namespace dravo
