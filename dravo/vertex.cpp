#include "dravo/vertex.h"

#include <cmath>

#include "common/records.h"
#include "dravo/channels.h"
#include "dravo/ffactor.h"

namespace dravo {

namespace {
constexpr double SQRT2 = 1.4142135623730951;
}  // namespace

XGrid xGrid(const Run& run, const TPoint& tp, const EPoint& ep) {
  XGrid xg;
  const double E = run.ENU, kl = tp.kl, kl2 = tp.kl2;
  xg.clo = ((ep.qmin * ep.qmin - run.ENU2) - kl2) * (-0.5) / E / kl;
  if (!(xg.clo <= 1.0)) xg.clo = 1.0;
  xg.chi = ((ep.qmax * ep.qmax - run.ENU2) - kl2) * (-0.5) / E / kl;
  if (!(xg.chi >= -1.0)) xg.chi = -1.0;
  // both cosines pulled towards zero: the grid never reaches the forward or
  // the backward direction
  xg.xlo = std::sqrt((E * E + kl2) - ((xg.clo * 0.999999) * (E + E)) * kl) / E / kl;
  xg.xhi = std::sqrt((E * E + kl2) - ((xg.chi * 0.999999) * (E + E)) * kl) / E / kl;
  xg.g = grid::gridFromStep(xg.xlo, xg.xhi, run.deck.DXQ, 3.0);
  return xg;
}

void pointKinematics(const Run& run, const TPoint& tp, const EPoint& ep, double x,
                     XPoint& xp) {
  const double E = run.ENU, kl = tp.kl;
  const double pf = ep.pf;
  xp.q = (kl * E) * x;
  xp.q2 = xp.q * xp.q;
  xp.cosl = ((xp.q2 - E * E) - tp.kl2) * (-0.5) / E / kl;
  xp.cf = ((pf * pf + xp.q2) - ep.p2) * 0.5 / xp.q / pf;
  xp.ci = (pf / ep.p) * xp.cf - xp.q / ep.p;
  xp.pfx = pf * std::sqrt(std::fabs(1.0 - xp.cf * xp.cf));
  xp.pfy = 0.0;
  xp.QBAR2 = ep.OMBAR2 - xp.q2;
  xp.QNU2 = tp.OMEGA2 - xp.q2;
  xp.halfl = std::acos(xp.cosl) * 0.5;
  xp.chalf = std::cos(xp.halfl);
  xp.chalf2 = xp.chalf * xp.chalf;
  xp.pfz = xp.cf * pf;
  xp.pz = xp.pfz - xp.q;
  xp.sin2l = 1.0 - xp.cosl * xp.cosl;
  // spherical components; p'_y = 0 leaves every imaginary part zero
  xp.ZPF(1) = Cplx(xp.pfx / SQRT2);
  xp.ZPF(2) = Cplx(xp.pfz);
  xp.ZPF(3) = Cplx(-xp.pfx / SQRT2);
  xp.ZPM(1) = Cplx(xp.pfx / SQRT2);
  xp.ZPM(2) = Cplx(xp.pz);
  xp.ZPM(3) = Cplx(-xp.pfx / SQRT2);
  xp.QSP(1) = Cplx(0.0);
  xp.QSP(2) = Cplx(xp.q);
  xp.QSP(3) = Cplx(0.0);
}

void vertexCoefficients(int32_t ICC, const double FFF[3], double VC[3]) {
  const int32_t a = ICC < 0 ? -ICC : ICC;
  if (a == 1) {
    VC[0] = -FFF[1];
    VC[1] = FFF[2];
    VC[2] = 0.0;
  } else if (a == 2) {
    VC[0] = 0.0;
    VC[1] = FFF[0];
    VC[2] = FFF[1];
  } else {
    VC[0] = VC[1] = VC[2] = 0.0;
  }
}

namespace {

// One form-factor call with the couplings cpl, its "formf.out" lines with
// IDEBUG = 1, the option override and the vertex coefficients VC; returns G1
// after the override, and the per-current form factors in currents.
double vertexCall(const Run& run, const ff::Couplings& cpl, const char* label, XPoint& xp,
                  double VC[3], CurrentFormFactors& currents) {
  const bool debug = run.deck.IDEBUG == 1;
  const FormFactorRun& ffr = run.formFactors;
  const FormFactors f = ffactor(ffr, cpl, xp.QNU2);
  xp.FFF[0] = f.F1;
  xp.F2 = f.F2;
  xp.G1 = f.G1;
  xp.FCOUP = f.FCOUP;
  currents = f.currents;
  xp.F1 = xp.FFF[0];
  if (debug) {
    rec::writeList(kFormf, {"---------------   ", xp.QNU2, "  ---------"});
    rec::writeFixed(kFormf, "(10e13.5)", {xp.F1, xp.F2, xp.G1, xp.FCOUP, ffr.MUS, ffr.GAS});
  }
  ff::applyOverride(ffr.option.IFF, xp.FFF[0], xp.F2, xp.G1);
  xp.F1 = xp.FFF[0];
  xp.FFF[2] = xp.F1 + xp.F2;
  xp.FFF[1] = xp.F2 * 0.5 / run.M;
  vertexCoefficients(run.deck.ICC, xp.FFF, VC);
  if (debug) {
    rec::writeList(kFormf, {label});
    rec::writeFixed(kFormf, "(10e13.5)", {VC[0], VC[1], VC[2]});
  }
  return xp.G1;
}

}  // namespace

void vertexFormFactors(const Run& run, XPoint& xp) {
  // the time component first, then the space components, whose per-current
  // form factors the exchange terms read
  CurrentFormFactors timeCurrents;
  xp.G1TIM = vertexCall(run, run.deck.CPLT, "time like", xp, xp.VCTIM, timeCurrents);
  xp.G1SPC = vertexCall(run, run.deck.CPLS, "spatial like", xp, xp.VCSPC, xp.currents);
}

}  // namespace dravo
