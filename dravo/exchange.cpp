#include "dravo/exchange.h"

#include <cmath>

#include "common/grid.h"

namespace dravo {

void makeExchangeTerm(ExchangeRole role, const Run& run, const EPoint& ep, const XPoint& xp,
                      const SpinPair& sp, const PairWork& w, ExchangeTerm& t) {
  const bool A = role == ExchangeRole::A;
  const double M = run.M;

  t.SK = run.exchange.SK;
  t.KG = run.exchange.KG;
  t.W0 = w.WEIGHT;
  t.M = M;
  t.M2 = M * M;
  t.TWOM2 = 2.0 * t.M2;
  t.Y0 = (M * M + M * M) - XMPI2;
  t.PI = run.PI;

  // Role table: the grid nucleon G is the final nucleon in term A and the
  // initial nucleon in term B.
  t.sigma = A ? 1.0 : -1.0;
  t.EG = A ? ep.Ef : ep.Ep;
  t.pG = std::sqrt(t.EG * t.EG - M * M);
  t.EN = A ? ep.Ep : ep.Ef;
  const Sph& PG = A ? xp.ZPF : xp.ZPM;
  const double dG = A ? ep.pf : ep.p;
  for (int j = 1; j <= 3; ++j) t.PGd(j) = PG(j) / dG;
  t.n[0] = xp.pfx / dG;
  t.n[1] = xp.pfy / dG;
  t.n[2] = (A ? xp.pfz : xp.pz) / dG;
  t.N = A ? xp.ZPM : xp.ZPF;

  for (int j = 0; j < 3; ++j) t.K[j] = xp.K[j];
  t.ZK = xp.ZK;

  t.DELTA = sp.DELTA;
  t.ZSIF = w.ZSIF;
  t.ZSI = w.ZSI;
  t.ZSF = w.ZSF;
  t.ZVUU = w.ZVUU;
  t.ZVDD = w.ZVDD;
  t.ZVUD = w.ZVUD;
  t.ZVDU = w.ZVDU;
  t.ZCRUK = w.ZCRUK;
  t.ZCRDK = w.ZCRDK;

  // The scalar products with ZK do not depend on the grid momentum.
  const Cplx kUD = dot(w.ZVUD, xp.ZK);
  const Cplx kDU = dot(w.ZVDU, xp.ZK);
  t.U = A ? w.ZVUD : w.ZVDU;
  t.W = A ? w.ZVDU : w.ZVUD;
  t.kU = A ? kUD : kDU;
  t.kW = A ? kDU : kUD;
  t.a = A ? w.ZSI : w.ZSF;
  t.b = A ? w.ZSF : w.ZSI;

  t.DpZ = sp.DELTA + w.ZSIF;
  t.ZmD = w.ZSIF - sp.DELTA;
  t.DmZ = sp.DELTA - w.ZSIF;
  t.SpS = w.ZSI + w.ZSF;
  t.SmS = w.ZSI - w.ZSF;
  t.bma = t.b - t.a;
  t.KmK = t.kU - t.kW;
  for (int c = 1; c <= 3; ++c) t.WmU(c) = t.W(c) - t.U(c);
  t.Isig = I * t.sigma;
}

int32_t runExchangeGrid(const ExchangeTerm& t, CurrentSums& s, int32_t& ILOOP,
                        ExchangeGeometry& last, ExchangePieces& lastPieces) {
  const int32_t nk = exchangeGridPoints(t.SK, t.KG);
  // Local copies keep the loop free of stores the compiler would have to
  // assume alias its inputs. The records of the loop start on a cache line,
  // so that their complex pairs never straddle two lines whatever the depth
  // of the stack (about 3% of a whole run otherwise).
  alignas(64) CurrentSums sums = s;
  alignas(64) ExchangeGeometry g;
  alignas(64) ExchangePieces p;
  int32_t iloop = ILOOP;
  double k = t.SK;
  double w = t.W0;
  for (int32_t i = 0; i < nk; ++i) {
    iloop = iloop + 1;
    exchangeGeometry(t, k, w, g);
    exchangePieces(t, g, p);
    accumulatePieces(p, g.wZk, sums);
    w = grid::nextSimpsonWeight(w);
    k = k + t.SK;
  }
  ILOOP = iloop;
  s = sums;
  if (nk >= 1) {
    last = g;
    lastPieces = p;
  }
  return nk;
}

void exchangeTerm(ExchangeRole role, const Run& run, const EPoint& ep, const XPoint& xp,
                  const SpinPair& sp, PairWork& w, ExchangeCurrent& xc) {
  alignas(64) ExchangeTerm t;  // read at every grid point: on a cache line, as the sums
  makeExchangeTerm(role, run, ep, xp, sp, w, t);
  ExchangeGeometry last;
  ExchangePieces lastPieces;
  const int32_t nk = runExchangeGrid(t, w.sums, w.ILOOP, last, lastPieces);
  closeExchangeSums(t.SK, nk, last.Zk, lastPieces, w.sums);
  scaleExchangeSums(xp.OMB2M, w.sums);
  FlavourCurrents fc;
  flavourCurrents(role, run, ep, xp, w.sums, fc);
  weightCurrents(role, run.deck.WGTA, run.deck.WGTB, fc, xc);
}

void exchangeTermA(const Run& run, const EPoint& ep, const XPoint& xp, const SpinPair& sp,
                   PairWork& w, ExchangeCurrent& xc) {
  exchangeTerm(ExchangeRole::A, run, ep, xp, sp, w, xc);
}

void exchangeTermB(const Run& run, const EPoint& ep, const XPoint& xp, const SpinPair& sp,
                   PairWork& w, ExchangeCurrent& xc) {
  exchangeTerm(ExchangeRole::B, run, ep, xp, sp, w, xc);
}

}  // namespace dravo
