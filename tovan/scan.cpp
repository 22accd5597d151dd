#include "tovan/scan.h"

#include <cmath>
#include <string>

#include "common/grid.h"
#include "common/records.h"

namespace tovan {

RunConstants runConstants(const Deck& d) {
  RunConstants rc;
  rc.pi = std::acos(-1.0);
  rc.EB = d.ESHIFT / HBARC;
  rc.kF = d.PFERMI / HBARC;
  rc.kF2 = rc.kF * rc.kF;
  rc.N0 = (0.75 / rc.pi) / (rc.kF * (rc.kF * rc.kF));
  rc.E = d.EINC / HBARC;
  rc.E2 = rc.E * rc.E;
  rc.nOmega = grid::scanCount(d.WMIN, d.WMAX, d.WSTEP);
  return rc;
}

OmegaPoint omegaPoint(const Deck& d, const RunConstants& rc, double omega, Form form) {
  OmegaPoint w;
  const double pi = rc.pi;
  const double E = rc.E;
  w.omega = omega;
  w.wp = omega / HBARC;
  w.omegaOut = w.wp * HBARC;
  w.Ep = rc.E - w.wp;
  const double Ep = w.Ep;

  if (d.QANG > 0) {
    // Fixed momentum transfer: the angle follows from the cosine rule.
    w.q = d.QANG / HBARC;
    w.q2 = w.q * w.q;
    w.theta = 180 * std::acos(((Ep * Ep + rc.E2 - w.q2) * 0.5 / E) / Ep) / pi;
  } else {
    // Fixed angle (also for a QANG that is not a number).
    w.theta = std::fabs(d.QANG);
    w.q2 = Ep * Ep + rc.E2 - 2 * E * Ep * std::cos(w.theta * pi / 180);
    w.q = std::sqrt(std::fabs(w.q2));
  }

  // Final-nucleon energy range: the larger of the two candidates, at least
  // the nucleon mass; the upper end is the Fermi energy plus ω' minus E_B.
  const double q = w.q;
  const double a = rc.EB - w.wp;
  const double b = 2 * a;
  const double c = a * a - q * q;
  const double dd = 4 * q * q;
  double C1 = w.wp + kM - rc.EB;
  if (form == Form::Current) C1 = C1 * d.FACMIN;
  const double C2 = (std::sqrt(4 * (dd - b * b) * (c * c + dd * kM2) + 4 * (b * b) * (c * c)) +
                     2 * b * c) /
                    (2 * dd - 2 * (b * b));
  double Emin = (C1 >= C2) ? C1 : C2;
  if (!(Emin >= kM)) Emin = kM;
  const double EF = std::sqrt(rc.kF2 + kM2);
  if (form == Form::Earlier && !(Emin >= EF)) Emin = EF;
  const double Emax = EF + w.wp - rc.EB;

  const grid::Grid g = grid::gridFromCount(Emin, Emax, d.NEF, 30);
  w.Emin = Emin;
  w.N = g.N;
  w.h = g.h;
  w.Emax = g.raised;
  w.points = g.points;
  w.skipped = w.Emin > w.Emax;
  return w;
}

void writeKinematics(int unit, const OmegaPoint& w) {
  rec::writeList(unit, {std::string(43, '-')});
  rec::writeList(unit, {" at w=", w.omegaOut, " MeV"});
  rec::writeList(unit, {" the 3-momentum transferred is q=", w.q * HBARC, "  MeV"});
  rec::writeList(unit, {" the electron scattering angle is tet=", w.theta, "  degrees"});
  rec::writeList(unit, {" the min. and max. value of Tf are:"});
  rec::writeList(unit, {(w.Emin - kM) * HBARC, (w.Emax - kM) * HBARC});
}

}  // namespace tovan
