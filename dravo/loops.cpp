#include "dravo/loops.h"

#include <cmath>

#include "common/grid.h"
#include "common/records.h"
#include "dravo/channels.h"
#include "dravo/currents.h"
#include "dravo/vertex.h"

namespace dravo {

TPoint kineticEnergyPoint(const Run& run, double T) {
  TPoint tp;
  tp.T = T;
  tp.El = run.ML + T;
  tp.kl2 = tp.El * tp.El - run.ML2;
  tp.OMEGA = run.ENU - tp.El;
  tp.kl = std::sqrt(tp.kl2);
  tp.qplus = tp.kl + run.ENU;
  tp.qminus = run.ENU - tp.kl;
  tp.z = run.ES - tp.OMEGA;
  tp.OMEGA2 = tp.OMEGA * tp.OMEGA;
  tp.TWOPI = run.PI + run.PI;
  tp.TWOPI3 = (tp.TWOPI * tp.TWOPI) * tp.TWOPI;
  tp.NFZ = run.NF * run.deck.ZNUC;
  // constants of the integrand that depend on T alone
  tp.s = tp.El + run.ENU;
  tp.a = run.ENU2 - tp.kl2;
  tp.b = tp.El / tp.kl;
  tp.a2 = tp.a * tp.a;
  tp.LPpre = ((-16.0f * run.deck.SNU) * run.ENU) * tp.kl;
  tp.LPsum = (run.ENU * tp.El) / tp.kl + tp.kl;
  tp.FNORM = ((tp.TWOPI * tp.TWOPI) * tp.NFZ) * 0.25f;
  return tp;
}

EBounds finalEnergyBounds(const Run& run, const TPoint& tp) {
  EBounds b;
  const double M = run.M;
  const double M4 = (M * M) * 4.0f;
  const double qm = tp.qminus, qp = tp.qplus, z = tp.z;
  // kinematic minima of E'
  const double A = (M4 + qm * qm) - z * z;
  const double B = qm * qm - z * z;
  b.hJ = (A > 0 && B > 0) ? (std::sqrt(A / B) * qm - z) * 0.5 : 0.0;
  b.hH = ((std::sqrt((M4 + qp * qp) - z * z) * qp) / std::sqrt(qp * qp - z * z) - z) * 0.5;
  b.up = (tp.OMEGA + run.EF) - run.ES;
  const double c = (tp.OMEGA + M) - run.ES;
  const Deck& d = run.deck;
  if (d.PBSEL < 0) {
    b.lo = (c >= run.EF) ? c : run.EF;  // Pauli blocking: at least E_F
  } else {
    const double fe = d.FACMIN * run.EF, fc = d.FACMIN * c;
    b.lo = (fe >= fc) ? fe : fc;
  }
  if (qp >= std::sqrt(std::fabs(b.lo * b.lo - M * M))) b.hH = 0.0;
  if (!(b.lo >= b.hH)) b.lo = b.hH;
  const double Eq = std::sqrt(qm * qm + M * M);
  if (b.up >= Eq && b.hJ >= Eq) b.hJ = Eq;
  if (!(b.lo >= b.hJ)) b.lo = b.hJ;
  return b;
}

// Relative size of the roundings of M*M that the initial-nucleon momentum
// forgives (a few hundred units in the last place of M*M).
constexpr double kRoundingOfMassSquare = 1e-13;

EPoint finalEnergyPoint(const Run& run, const TPoint& tp, double Ef) {
  EPoint ep;
  const double M = run.M;
  ep.Ef = Ef;
  ep.pf = std::sqrt(std::fabs(Ef * Ef - M * M));
  ep.Ei = (Ef - tp.OMEGA) + run.ES;
  // The 1e-7 offset keeps p away from zero. At the lower end of a
  // Pauli-blocked range E_i is M exactly, but formed as (E' - omega) + E_s it
  // can come out a rounding below M, where the square root would be NaN and
  // spoil the whole line and both totals: a radicand negative by no more than
  // a rounding of M*M is taken by its size. An initial energy truly below the
  // mass keeps the NaN.
  const double radicand = ep.Ei * ep.Ei - M * M;
  const bool rounding = radicand < 0 && radicand >= -(M * M) * kRoundingOfMassSquare;
  ep.p = std::sqrt(rounding ? -radicand : radicand) + 1e-7;
  ep.p2 = ep.p * ep.p;
  ep.Ep = std::sqrt(M * M + ep.p2);
  ep.OMBAR = Ef - ep.Ep;
  ep.OMBAR2 = ep.OMBAR * ep.OMBAR;
  ep.q0 = (run.deck.IOMBAR < 0) ? tp.OMEGA : ep.OMBAR;
  const double sum = ep.pf + ep.p;
  ep.qmax = (tp.qplus >= sum) ? sum : tp.qplus;
  const double diff = std::fabs(ep.pf - ep.p);
  ep.qmin = (tp.qminus >= diff) ? tp.qminus : diff;
  return ep;
}

double coulombFactor(double ZNUC, const TPoint& tp) {
  const double xC = ((ZNUC / -137.0f) / (tp.kl / tp.El)) * tp.TWOPI;
  return xC / (std::exp(xC) - 1.0);
}

XIntegral xIntegral(const Run& run, const TPoint& tp, const EPoint& ep, LoopWork& work) {
  XIntegral r;
  const XGrid xg = xGrid(run, tp, ep);
  const int32_t n = xg.g.points;
  if (n < 1) return r;
  const bool debug = run.deck.IDEBUG == 1;
  XPoint& xp = work.xp;
  grid::SimpsonTrapezoid acc;
  double x = xg.xlo;
  for (int32_t i = 0; i < n; ++i) {
    pointKinematics(run, tp, ep, x, xp);
    vertexFormFactors(run, xp);
    spinPrelude(run, tp, ep, xp);
    spinLoop(run, tp, ep, xp, work.spins, work.pair);
    if (debug)
      rec::writeFixed(kAcum, "(/,' Acumuladas   ',6E11.3,/,'------------------------')",
                      {ep.p * HBARC, 0.0, 0.0, 0.0, 0.0, 0.0});
    const double f = integrand(run, tp, xp);
    acc.add(f);
    if (debug)
      rec::writeFixed(kPoint, "(2f8.3,3e13.5,2e11.3)",
                      {tp.El * HBARC, ep.p * HBARC, f, xp.cosl, xp.q * HBARC, xp.ci, xp.cf});
    x = x + xg.g.h;
  }
  const double h = std::fabs(xg.g.h);
  r.S = acc.simpson(h);
  r.T = acc.trapezoid(h);
  return r;
}

double kineticEnergyTop(const Run& run) {
  return (run.TMAX >= run.ENU - run.ML) ? run.ENU - run.ML : run.TMAX;
}

int32_t kineticEnergyPoints(const Run& run) {
  // the step comes from the deck as it is (not made even)
  return grid::pointCount(run.T0, kineticEnergyTop(run), run.DT, 13.0f);
}

void EIntegral::add(double Sx, double Tx) {
  S.add(Sx);
  T.add(Tx);
}

double EIntegral::simpson(double h) const { return S.any ? S.simpsonFirstEndFirst(h) : 0.0; }

double EIntegral::trapezoid(double h) const { return T.any ? T.trapezoidEndsPaired(h) : 0.0; }

Totals kineticEnergyLoop(const Run& run, LoopWork& work) {
  Totals tot;
  const int32_t nT = kineticEnergyPoints(run);
  grid::SimpsonTrapezoid sumS, sumT;  // trapezoid sums of SIGS and SIGT over T
  double T = run.T0;
  for (int32_t iT = 0; iT < nT; ++iT, T = T + run.DT) {
    const TPoint tp = kineticEnergyPoint(run, T);
    const EBounds eb = finalEnergyBounds(run, tp);
    const grid::Grid g = grid::gridFromCount(eb.lo, eb.up, run.deck.NEF, 30.0);
    if (eb.lo > g.raised) {  // empty final-energy range: no line
      if (iT == nT - 1) sumS.last = sumT.last = 0.0;  // enters the totals as 0
      continue;
    }
    EIntegral ei;
    int32_t npts = 0;  // E' points visited, computed or not
    double Ef = eb.lo;
    for (int32_t iE = 0; iE < g.points; ++iE, Ef = Ef + g.h) {
      ++npts;
      const EPoint ep = finalEnergyPoint(run, tp, Ef);
      if (ep.p - run.KF > 1e-7) rec::writeList(kWarn, {"superrerror", (ep.p - run.KF) * HBARC});
      if (ep.qmin > ep.qmax) {  // empty |q| range: the point is left out
        rec::writeList(kWarn, {"primi error"});
        continue;
      }
      if (ep.qmin < 1e-5) rec::writeList(kWarn, {"Q DIVERG.!!!!  ", ep.qmin * HBARC});
      const XIntegral xi = xIntegral(run, tp, ep, work);
      ei.add(xi.S, xi.T);
    }
    const double SIGS = ei.simpson(g.h);
    const double VT = ei.trapezoid(g.h);
    const double COULF = coulombFactor(run.deck.ZNUC, tp);
    const double SIGT = COULF * VT;
    rec::writeFixed(kMusigx, "(2F9.2,4E13.5,i5)",
                    {(tp.El - run.ML) * HBARC, run.ENU * HBARC, SIGS, SIGT, COULF, T, npts});
    sumS.add(SIGS);
    sumT.add(SIGT);
  }
  tot.sigS = HBARC * sumS.trapezoidEndsPaired(run.DT);
  tot.sigT = HBARC * sumT.trapezoidEndsPaired(run.DT);
  tot.ILOOP = work.pair.ILOOP;
  return tot;
}

void writeTotals(const Run& run, const Totals& tot) {
  const double F = run.FLUX;
  rec::writeList(kScreen, {"res=", run.ENU * HBARC, tot.sigS, tot.sigT});
  rec::writeFixed(kIntegx, "(6e12.4)",
                  {HBARC * run.ENU, tot.sigS / 1000, tot.sigT / 1000, F, (F * tot.sigS) / 1000,
                   (F * tot.sigT) / 1000});
  // the trapezoid rule over the single flux point: zero for finite totals
  const double aS = (tot.sigS * F) / 1000;
  const double FS = (((0 + aS) - 0.5 * aS) - (F * tot.sigS) / 2000) * run.DF;
  const double aT = (tot.sigT * F) / 1000;
  const double FT = (((0 + aT) - 0.5 * aT) - (F * tot.sigT) / 2000) * run.DF;
  rec::writeList(kIntegx, std::initializer_list<rec::Value>{});
  rec::writeList(kIntegx, {"folded total cross-section", FS, " 10-39 cm^2"});
  rec::writeList(kIntegx, {"folded total cross-section", FT, " 10-39 cm^2"});
  rec::writeList(kScreen, {" ILOOP=", tot.ILOOP});
}

void runLoops(const Run& run, const Factorials& fac) {
  LoopWork work;
  work.spins = makeSpinTable(fac);
  const Totals tot = kineticEnergyLoop(run, work);
  writeTotals(run, tot);
}

}  // namespace dravo
