#include "dravo/spinors.h"

#include <cmath>

#include "dravo/angular.h"
#include "dravo/exchange.h"
#include "dravo/currents.h"

namespace dravo {

namespace {
constexpr double SQRT6 = 2.449489742783178;
constexpr float GPINN2 = 179.7f;  // pion-nucleon coupling g^2, single precision
}  // namespace

SpinTable makeSpinTable(const Factorials& fac) {
  SpinTable st;
  int n = 0;
  for (int32_t M2 = -1; M2 <= 1; M2 += 2) {
    for (int32_t MP2 = -1; MP2 <= 1; MP2 += 2) {
      SpinPair& sp = st.pair[n++];
      sp.M2 = M2;
      sp.MP2 = MP2;
      sp.V = Real3();
      sp.DELTA = (MP2 == M2) ? 1.0 : 0.0;
      sp.MU = (MP2 - M2) / 2;
      // phase (-1)^((1 - 2m')/2): -1 for m' = -1/2, +1 for m' = +1/2
      const double s = ((1 - MP2) / 2) % 2 == 0 ? 1.0 : -1.0;
      const ThreeJ threeJ = {2, 1, 1, 2 * sp.MU, M2, -MP2};
      sp.V(2 + sp.MU) = sex3j(fac, threeJ) * (SQRT6 * s);
    }
  }
  return st;
}

void spinPrelude(const Run& run, const TPoint& tp, const EPoint& ep, XPoint& xp) {
  const double M = run.M;
  xp.VLEP = ((16.0f * run.ENU) * tp.kl) * xp.chalf2;
  xp.AKIN = (((tp.kl * xp.FCOUP) / run.ENU) * 0.25f) * xp.VLEP;
  xp.HW0Z = 0.0;
  xp.HW00 = 0.0;
  xp.GPOLE = (M + M) * xp.G1SPC / (xp.QBAR2 - XMPI2);
  xp.HWZZ = 0.0;
  xp.EpM = ep.Ep + M;
  xp.EfM = M + ep.Ef;
  xp.PDOTPF = (xp.pz * xp.pfz + (xp.pfx * xp.pfx + xp.pfy * xp.pfy)) / xp.EpM / xp.EfM;
  xp.HWT1 = 0.0;
  xp.HWT2 = 0.0;
  xp.HWTP = 0.0;
  xp.SNORM = std::sqrt(xp.EpM * xp.EfM);
  const Sph cr = bracket(xp.ZPM, xp.ZPF);
  for (int k = 1; k <= 3; ++k) xp.ZCROS(k) = -(I * cr(k)) / xp.EpM / xp.EfM;
  xp.K[0] = 0.0 / ep.OMBAR;
  xp.K[1] = 0.0 / ep.OMBAR;
  xp.K[2] = xp.q / ep.OMBAR;
  xp.CEX = GPINN2 * xp.SNORM / tp.TWOPI3;
  xp.GPq0 = xp.GPOLE * ep.q0;
  xp.GPq = xp.GPOLE * xp.q;
}

void spinBlocks(const XPoint& xp, const SpinPair& sp, PairWork& w) {
  const Real3& V = sp.V;
  w.ZCRI = ibracket(xp.ZPM, V);
  w.ZCRF = ibracket(xp.ZPF, V);
  const int mu = sp.MU;
  // eps = (-1)^mu V(2 + mu), the only nonzero element of V with its phase
  const double eps = (mu % 2 == 0 ? 1.0 : -1.0) * V(2 + mu);
  w.ZSIF = Cplx(sp.DELTA * xp.PDOTPF) + I * (eps * xp.ZCROS(2 - mu));
  w.ZSI = eps * xp.ZPM(2 - mu) / xp.EpM;
  w.ZSF = eps * xp.ZPF(2 - mu) / xp.EfM;
  for (int k = 1; k <= 3; ++k) {
    w.ZVDU(k) = (sp.DELTA * xp.ZPF(k) - I * w.ZCRF(k)) / xp.EfM;
    w.ZVUD(k) = (sp.DELTA * xp.ZPM(k) + I * w.ZCRI(k)) / xp.EpM;
    w.ZVUU(k) = Cplx(V(k), 0.0);
    const Cplx t1 = eps * xp.ZPF(k) * xp.ZPM(2 - mu) / xp.EpM / xp.EfM;
    const Cplx t2 = eps * xp.ZPM(k) * xp.ZPF(2 - mu) / xp.EpM / xp.EfM;
    w.ZVDD(k) = ((t1 + t2) - V(k) * xp.PDOTPF) - (I * sp.DELTA) * xp.ZCROS(k);
  }
}

void exchangePrelude(const Run& run, const EPoint& ep, XPoint& xp) {
  xp.ZK(3) = xp.QSP(3) / ep.OMBAR;
  xp.ZK(1) = xp.QSP(1) / ep.OMBAR;
  xp.ZK(2) = xp.QSP(2) / ep.OMBAR;
  xp.GA2 = 2.0 * xp.currents.isovector.G;
  xp.OMB2M = ep.OMBAR * 0.5 / run.M;
}

void pairExchangeInputs(const XPoint& xp, PairWork& w) {
  w.ZCRUK = ibracket(w.ZVUU, xp.ZK);
  w.ZCRDK = ibracket(w.ZVDD, xp.ZK);
}

void exchangePaths(const Run& run, const EPoint& ep, const XPoint& xp, const SpinPair& sp,
                   PairWork& w, ExchangeCurrent& xc) {
  w.ILOOP = 0;
  if (run.exchange.NPK == 0) {
    // empty internal-momentum grid: neither term runs
    xc = ExchangeCurrent();
    return;
  }
  // The 22 sums and the first Simpson weight are cleared only for a term that
  // runs: nobody else reads them.
  const Deck& d = run.deck;
  if (d.ICONTA != 0) {
    w.sums = CurrentSums();
    w.WEIGHT = 4.0;
    exchangeTermA(run, ep, xp, sp, w, xc);
  } else {
    xc = ExchangeCurrent();  // path without A
  }
  // reset before term B
  w.ILOOP = 0;
  if (d.ICONTB != 0) {
    w.sums = CurrentSums();
    w.WEIGHT = 4.0;
    exchangeTermB(run, ep, xp, sp, w, xc);
  }
}

void spinLoop(const Run& run, const TPoint& tp, const EPoint& ep, XPoint& xp,
              const SpinTable& st, PairWork& w) {
  // The exchange inputs that do not depend on the pair, formed once per x point
  // and only when an exchange term runs.
  const bool exchange =
      run.exchange.NPK != 0 && (run.deck.ICONTA != 0 || run.deck.ICONTB != 0);
  if (exchange) exchangePrelude(run, ep, xp);
  ExchangeCurrent xc;
  for (const SpinPair& sp : st.pair) {
    spinBlocks(xp, sp, w);
    if (exchange) pairExchangeInputs(xp, w);
    exchangePaths(run, ep, xp, sp, w, xc);
    addPairCurrent(run, tp, ep, xp, sp, w, xc);
  }
}

}  // namespace dravo
