/*
 * Integrates single-nucleon responses over the final-nucleon energy and turns them into cross
 * sections, one energy transfer at a time. runScan builds the kinematics of each ω and hands the
 * non-empty ones to processOmega, which runs nucleonPass for protons and then for neutrons. The
 * proton result is fed into the second pass as its starting value, so that pass returns the total
 * and the neutron part is found by subtraction. Lengths and energies are in powers of fm until the
 * responses are scaled to MeV⁻¹.
 */
#include "tovan/passes.h"

#include <cmath>
#include <vector>

#include "common/grid.h"
#include "common/records.h"
#include "tovan/ffactor.h"
#include "tovan/header.h"

namespace tovan {

// EPB is in MeV and Tf in fm⁻¹, hence the division. The forms differ for a negative EPB: with -30
// the Current form blocks nothing, since Tf is not below zero on the grid, while Earlier blocks
// below 30 MeV.
double pauliWeight(double Tf, double EPB, Form form) {
  double P = 1;
  if (form == Form::Current) {
    // A threshold of at most the single-precision 0.1 blocks nothing.
    if (Tf < EPB / HBARC && std::fabs(EPB) > double(0.1f)) P = 0;
  } else {
    if (Tf < std::fabs(EPB) / HBARC) P = 0;
  }
  return P;
}

PointValues evaluatePoint(const PassSetup& s, int32_t p, double Ef, const DebugSink& debug) {
  const Deck& d = s.d;
  const double wp = s.w.wp;
  const double q = s.w.q;
  const double q2 = s.w.q2;
  const double E = s.rc.E;
  const double Ep = s.w.Ep;
  const double EB = s.rc.EB;
  PointValues v;

  v.Tf = Ef - kM;
  v.pf = std::sqrt(Ef * Ef - kM2);
  v.P = pauliWeight(v.Tf, d.EPB, s.form);

  // Initial nucleon from energy conservation; the 1e-11 keeps p_i off zero.
  v.Ex = Ef - wp;
  v.pi = std::sqrt(std::fabs((v.Ex + EB) * (v.Ex + EB) - kM2)) + 1e-11;
  v.Ei = std::sqrt(v.pi * v.pi + kM2);
  // When Ex + EB is at least the nucleon mass, Ei is almost exactly Ex + EB, so wbar is ω' - E_B.
  // The tensor pieces use this shifted transfer, the lepton factors the unshifted wp.
  v.wbar = Ef - v.Ei;
  const double pf = v.pf;
  const double Ei = v.Ei;
  const double wb = v.wbar;

  // Angle between the final nucleon and q, and the missing-momentum angle.
  v.cg = ((pf * pf + q2 - v.pi * v.pi) * 0.5 / q) / pf;
  // Component of p_i = p_f - q along q, divided by p_i. With pf = 3, q = 4 and pi = 5, cg is 0 and
  // cgm is -0.8.
  v.cgm = (pf / v.pi) * v.cg - q / v.pi;
  const double cg = v.cg;

  if (debug) debug(v, Ef);

  // The fabs keeps the root real when cg leaves [-1, 1]: cg = 1.1 gives sin2g = 0.21.
  const double sg = std::sqrt(std::fabs(1 - cg * cg));
  const double sin2g = sg * sg;
  const double Qb2 = wb * wb - q2;

  // Lepton factors.
  LeptonFactors& L = v.lep;
  L.QNU2 = wp * wp - q2;
  const double QNU2 = L.QNU2;
  L.vL = ((QNU2 * QNU2) / q2) / q2;
  // For a massless lepton sl, c and t are sin², cos² and tan² of half the scattering angle. With E
  // = 3, Ep = 2 and q2 = 7, QNU2 is -6, sl 0.25, c 0.75 and t 1/3.
  const double sl = ((-0.25 * QNU2) / E) / Ep;
  const double c = 1 - sl;
  const double t = sl / c;
  L.vT = -0.5 * QNU2 / q2 + t;
  L.vTp = (-2 * d.SNU) * std::sqrt(std::fabs(t)) * std::sqrt(std::fabs(t - QNU2 / q2));

  const double Sig = Ef + Ei;

  const FormFactors ffs = ffactor({s.opt.IDIP, p, d.IFLAG, QNU2, d.MUS, d.GAS});
  v.F1 = ffs.F1;
  v.F2 = ffs.F2;
  v.G1 = ffs.G1;
  v.FCOUP = ffs.FCOUP;
  L.sigM = ((v.FCOUP * 4) * (Ep * Ep)) * c;
  ff::applyOverride(s.opt.IFF, v.F1, v.F2, v.G1);

  // FFF(1) = F1, FFF(2) = F2/2M, FFF(3) = G_M.
  const double F1 = v.F1;
  const double FFF2 = 0.5 * v.F2 / kM;
  const double GM = v.F2 + v.F1;
  const double G1 = v.G1;
  const double A = F1 * F1 - (FFF2 * FFF2) * Qb2;
  const double GM2 = GM * GM;
  const double G12 = G1 * G1;
  const double Sig2 = Sig * Sig;

  // Single-nucleon tensor pieces.
  v.W00 = Sig2 * A - q2 * GM2 + (Sig2 - kM4 - q2) * G12;
  v.WT0 = (kM4 - Qb2) * G12 - Qb2 * GM2;
  const double Pperp = 4 * (pf * pf) * sin2g;
  v.WT = Pperp * G12 + (Pperp * A + v.WT0);
  v.WTp = (-4 * G1 * GM) * (wb * pf * cg - Ef * q);
  const double pz = 2 * pf * cg - q;
  v.Wzz = A * (pz * pz) - (wb * wb) * GM2 + ((pz * pz) + kM4 - (wb * wb)) * G12;
  v.W0z = 2 * A * Sig * pz + 2 * GM2 * (Ei - Ef) * q +
          4 * G12 * ((pf * cg) * Ei + Ef * ((pf * cg) - q));
  // Must precede fL, which then reduces to (1 - (ω'/q)²)²·W00, the same as vL·W00. For ω'/q = 0.5
  // that is (0.0625 + 1 - 0.5)·W00 = 0.5625·W00.
  if (d.ICC < 0) {
    // Current conservation fixes the longitudinal pieces from W00.
    v.Wzz = ((wp * wp) / q2) * v.W00;
    v.W0z = ((2 * wp) / q) * v.W00;
  }

  // Integrands.
  v.fL = ((wp * wp) / q2) * v.Wzz + v.W00 - v.W0z * (wp / q);
  v.fT = L.vT * v.WT0 + L.vT * v.WT;
  v.fTp = L.vTp * v.WTp;
  return v;
}

PassResult nucleonPass(const PassSetup& s, int32_t p, const Responses& B, const DebugSink& debug) {
  const double N0 = s.rc.N0;
  const double Np = (p == 1) ? N0 * s.d.ZNUC : (s.d.ANUC - s.d.ZNUC) * N0;
  const double h = s.w.h;
  // Simpson and trapezoid sums of f·P for the longitudinal, transverse and
  // axial-transverse integrands. P is 0 or 1, so weighting f·P is weighting
  // f and then applying P.
  grid::SimpsonTrapezoid sums[3];
  PassResult r;

  double Ef = s.w.Emin;
  for (int32_t j = 0; j < s.w.points; ++j) {
    const PointValues v = evaluatePoint(s, p, Ef, debug);
    const double f[3] = {v.fL, v.fT, v.fTp};
    for (int X = 0; X < 3; ++X) sums[X].add(f[X] * v.P);
    r.lep = v.lep;
    Ef += h;
  }
  // Without this the factors would keep their zero defaults and the divisions below would fail;
  // the empty sink keeps the extra point out of the diagnostics.
  if (s.w.points == 0) {
    // No grid points: zero sums and end values, while the lepton factors
    // (independent of E_f) come from a point at E_min.
    r.lep = evaluatePoint(s, p, s.w.Emin, DebugSink()).lep;
  }

  const double q = s.w.q;
  const double pref = ((2 * s.rc.pi * Np) / q) * 0.25 / HBARC;
  const double vX[3] = {r.lep.vL, r.lep.vT, r.lep.vTp};
  // Even slots take the Simpson value, odd slots the trapezoid one. B is added after dividing by
  // the lepton factor, so it must hold finished responses, not raw sums.
  for (int X = 0; X < 3; ++X) {
    r.R.R[2 * X] = (sums[X].simpsonBracket() * pref * h / 3) / vX[X] + B.R[2 * X];
    r.R.R[2 * X + 1] = (sums[X].trapezoidBracket() * pref * h) / vX[X] + B.R[2 * X + 1];
  }
  return r;
}

void writeDiagnostic(int unit, const PassSetup& s, const PointValues& v, double Ef) {
  const double E = s.rc.E;
  const double Ep = s.w.Ep;
  rec::writeFixed(
      unit,
      "(/,' e lept i=',F9.3,' e lept f=',F9.3,' akpf   =',F9.3,'   MeV',/,"
      "'  Epf     =',F9.3,'   w     =',F9.3,'  pm    =',F9.3,'   MeV',/,"
      "'  Epibar  =',F9.3,'   Tb    =',F9.3,'  Epi   =',F9.3,'   MeV',/,"
      "'  Wbar    =',F9.3,'  eki   =',F9.3,' ekf  =',F9.3,'   MeV',/,"
      "' Emiss     =',F9.3,'  q     =',F9.1,'  cosgam =',F9.6,'  cosm     =',F9.6,/)",
      {E * HBARC, Ep * HBARC, v.pf * HBARC, Ef * HBARC, s.w.omegaOut, v.pi * HBARC, v.Ei * HBARC,
       v.Tf * HBARC, v.Ex * HBARC, v.wbar * HBARC, E * HBARC, Ep * HBARC, s.rc.EB * HBARC,
       s.w.q * HBARC, v.cg, v.cgm});
}

void processOmega(const PassSetup& s) {
  writeKinematics(kScreen, s.w);
  DebugSink debug;
  if (s.d.IDEBUG == 1)
    debug = [&s](const PointValues& v, double Ef) { writeDiagnostic(kScreen, s, v, Ef); };

  const Responses zero;
  const PassResult proton = nucleonPass(s, 1, zero, debug);
  const double wo = s.w.omegaOut;
  const double* P = proton.R.R;
  rec::writeFixed(kProton, "(f8.3,6e12.4)", {wo, P[0], P[1], P[2], P[3], P[4], P[5]});

  const Responses& B = proton.R;
  const PassResult total = nucleonPass(s, 2, B, debug);
  const double* R = total.R.R;
  const LeptonFactors& L = total.lep;
  rec::writeFixed(kInclus, "(f8.3,6e12.4)", {wo, R[0], R[1], R[2], R[3], R[4], R[5]});
  rec::writeFixed(kNeutron, "(f8.3,6e12.4)",
                  {wo, R[0] - P[0], R[1] - P[1], R[2] - P[2], R[3] - P[3], R[4] - P[4],
                   R[5] - P[5]});
  rec::writeList(kScreen, {"and the total repsonse function is", R[0] + L.vT * R[2] + L.vTp * R[4],
                           "   1./MeV"});
  // Uses the Simpson slots 0, 2 and 4. sigM is in fm² in the electromagnetic case, and 1 fm²/MeV
  // is 10⁷ nb times 10³ per GeV, hence 1e10.
  const double sigma = (L.vL * R[0] + L.vT * R[2] + L.vTp * R[4]) * (1e10 * L.sigM);
  rec::writeFixed(kSigma, "(f12.3,4e13.5)", {wo / 1000, sigma, L.sigM, L.vL, R[0]});
}

// ω advances for skipped points too, so nOmega counts scan steps, not output lines.
void runScan(const Deck& d, const RunConstants& rc, const ff::Option& opt, Form form) {
  double omega = d.WMIN;
  for (int32_t i = 0; i < rc.nOmega; ++i) {
    const OmegaPoint w = omegaPoint(d, rc, omega, form);
    if (!w.skipped) processOmega(PassSetup{d, rc, w, opt, form});
    omega += d.WSTEP;
  }
}

}  // namespace tovan
