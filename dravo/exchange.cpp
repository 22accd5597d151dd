#include "dravo/exchange.h"

#include <cmath>

#include "common/grid.h"

namespace dravo {

void makeExchangeTerm(ExchangeRole role, const ExchangeRun& run, const EPoint& ep, const XPoint& xp,
                      const SpinPair& sp, ExchangeTerm& t) {
  const bool A = role == ExchangeRole::A;
  const double M = run.M;

  t.SK = run.SK;
  t.KG = run.KG;
  t.W0 = sp.WEIGHT;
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
  t.ZK = sp.ZK;

  t.DELTA = sp.DELTA;
  t.ZSIF = sp.ZSIF;
  t.ZSI = sp.ZSI;
  t.ZSF = sp.ZSF;
  t.ZVUU = sp.ZVUU;
  t.ZVDD = sp.ZVDD;
  t.ZVUD = sp.ZVUD;
  t.ZVDU = sp.ZVDU;
  t.ZCRUK = sp.ZCRUK;
  t.ZCRDK = sp.ZCRDK;

  // The scalar products with ZK do not depend on the grid momentum.
  const Cplx kUD = dot(sp.ZVUD, sp.ZK);
  const Cplx kDU = dot(sp.ZVDU, sp.ZK);
  t.U = A ? sp.ZVUD : sp.ZVDU;
  t.W = A ? sp.ZVDU : sp.ZVUD;
  t.kU = A ? kUD : kDU;
  t.kW = A ? kDU : kUD;
  t.a = A ? sp.ZSI : sp.ZSF;
  t.b = A ? sp.ZSF : sp.ZSI;

  t.DpZ = sp.DELTA + sp.ZSIF;
  t.ZmD = sp.ZSIF - sp.DELTA;
  t.DmZ = sp.DELTA - sp.ZSIF;
  t.SpS = sp.ZSI + sp.ZSF;
  t.SmS = sp.ZSI - sp.ZSF;
  t.bma = t.b - t.a;
  t.KmK = t.kU - t.kW;
  for (int c = 1; c <= 3; ++c) t.WmU(c) = t.W(c) - t.U(c);
  t.Isig = I * t.sigma;
}

int32_t runExchangeGrid(const ExchangeTerm& t, CurrentSums& s, int32_t& ILOOP,
                        ExchangeGeometry& last, ExchangePieces& lastPieces) {
  const int32_t nk = exchangeGridPoints(t.SK, t.KG);
  // Local copies keep the loop free of stores the compiler would have to
  // assume alias its inputs.
  CurrentSums sums = s;
  ExchangeGeometry g;
  ExchangePieces p;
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

AssemblyFactors assemblyFactors(const ExchangeRun& run, const EPoint& ep, const XPoint& xp,
                                const SpinPair& sp) {
  AssemblyFactors f;
  f.M = run.M;
  f.T3 = run.T3;
  f.TAU3 = run.TAU3;
  f.q = xp.q;
  f.OMBAR = ep.OMBAR;
  f.QBAR2 = xp.QBAR2;
  f.GPOLE = xp.GPOLE;
  f.GA2 = sp.GA2;
  for (int j = 0; j < 9; ++j) f.FFJ[j] = xp.FFJ[j];
  return f;
}

void exchangeTerm(ExchangeRole role, const ExchangeRun& run, const EPoint& ep, const XPoint& xp,
                  SpinPair& sp, ExchangeCurrent& xc) {
  ExchangeTerm t;
  makeExchangeTerm(role, run, ep, xp, sp, t);
  ExchangeGeometry last;
  ExchangePieces lastPieces;
  const int32_t nk = runExchangeGrid(t, sp.sums, sp.ILOOP, last, lastPieces);
  closeExchangeSums(t.SK, nk, last.Zk, lastPieces, sp.sums);
  scaleExchangeSums(sp.OMB2M, sp.sums);
  FlavourCurrents fc;
  flavourCurrents(role, assemblyFactors(run, ep, xp, sp), sp.sums, fc);
  weightCurrents(role, run.WGTA, run.WGTB, fc, xc);
}

void exchangeTermA(const ExchangeRun& run, const EPoint& ep, const XPoint& xp, SpinPair& sp,
                   ExchangeCurrent& xc) {
  exchangeTerm(ExchangeRole::A, run, ep, xp, sp, xc);
}

void exchangeTermB(const ExchangeRun& run, const EPoint& ep, const XPoint& xp, SpinPair& sp,
                   ExchangeCurrent& xc) {
  exchangeTerm(ExchangeRole::B, run, ep, xp, sp, xc);
}

}  // namespace dravo
