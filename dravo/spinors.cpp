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

void makeSpinTable(SpinTable& st) {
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
      int32_t j1 = 2, j2 = 1, j3 = 1, m1 = 2 * sp.MU, m2 = M2, m3 = -MP2;
      sp.V(2 + sp.MU) = sex3j(j1, j2, j3, m1, m2, m3) * (SQRT6 * s);
    }
  }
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

void spinBlocks(const XPoint& xp, SpinPair& sp) {
  const Real3& V = sp.V;
  sp.ZCRI = ibracket(xp.ZPM, V);
  sp.ZCRF = ibracket(xp.ZPF, V);
  const int mu = sp.MU;
  // eps = (-1)^mu V(2 + mu), the only nonzero element of V with its phase
  const double eps = (mu % 2 == 0 ? 1.0 : -1.0) * V(2 + mu);
  sp.ZSIF = Cplx(sp.DELTA * xp.PDOTPF) + I * (eps * xp.ZCROS(2 - mu));
  sp.ZSI = eps * xp.ZPM(2 - mu) / xp.EpM;
  sp.ZSF = eps * xp.ZPF(2 - mu) / xp.EfM;
  for (int k = 1; k <= 3; ++k) {
    sp.ZVDU(k) = (sp.DELTA * xp.ZPF(k) - I * sp.ZCRF(k)) / xp.EfM;
    sp.ZVUD(k) = (sp.DELTA * xp.ZPM(k) + I * sp.ZCRI(k)) / xp.EpM;
    sp.ZVUU(k) = Cplx(V(k), 0.0);
    const Cplx t1 = eps * xp.ZPF(k) * xp.ZPM(2 - mu) / xp.EpM / xp.EfM;
    const Cplx t2 = eps * xp.ZPM(k) * xp.ZPF(2 - mu) / xp.EpM / xp.EfM;
    sp.ZVDD(k) = ((t1 + t2) - V(k) * xp.PDOTPF) - (I * sp.DELTA) * xp.ZCROS(k);
  }
}

void exchangePaths(const ExchangeRun& run, const EPoint& ep, const XPoint& xp, SpinPair& sp,
                   ExchangeCurrent& xc) {
  sp.ILOOP = 0;
  if (run.NPK == 0) {
    // empty internal-momentum grid: neither term runs
    xc = ExchangeCurrent();
    return;
  }
  // The 22 sums and the first Simpson weight are cleared only for a term that
  // runs: nobody else reads them.
  if (run.ICONTA != 0) {
    sp.sums = CurrentSums();
    sp.WEIGHT = 4.0;
    exchangeTermA(run, ep, xp, sp, xc);
  } else {
    xc = ExchangeCurrent();  // path without A
  }
  // reset before term B
  sp.ILOOP = 0;
  if (run.ICONTB != 0) {
    sp.sums = CurrentSums();
    sp.WEIGHT = 4.0;
    exchangeTermB(run, ep, xp, sp, xc);
  }
}

void spinLoop(const Run& run, const ExchangeRun& ex, const TPoint& tp, const EPoint& ep,
              XPoint& xp, SpinTable& st) {
  // The exchange inputs that do not depend on the pair, formed once per x point
  // and only when an exchange term runs.
  const bool exchange = ex.NPK != 0 && (ex.ICONTA != 0 || ex.ICONTB != 0);
  Sph ZK;
  double GA2 = 0.0, OMB2M = 0.0;
  if (exchange) {
    ZK(3) = xp.QSP(3) / ep.OMBAR;
    ZK(1) = xp.QSP(1) / ep.OMBAR;
    ZK(2) = xp.QSP(2) / ep.OMBAR;
    GA2 = 2.0 * xp.FFJ[5];
    OMB2M = ep.OMBAR * 0.5 / run.M;
  }
  ExchangeCurrent xc;
  for (SpinPair& sp : st.pair) {
    spinBlocks(xp, sp);
    if (exchange) {
      sp.GA2 = GA2;
      sp.OMB2M = OMB2M;
      sp.ZK = ZK;
      sp.ZCRUK = ibracket(sp.ZVUU, ZK);
      sp.ZCRDK = ibracket(sp.ZVDD, ZK);
    }
    exchangePaths(ex, ep, xp, sp, xc);
    addPairCurrent(run, tp, ep, xp, sp, xc);
  }
}

}  // namespace dravo
