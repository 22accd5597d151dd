#pragma once
// Fermi-sea exchange terms, second stage: the current pieces of one internal-momentum
// point and their accumulation into the 22 running sums.
//
// With the point's geometry (exchange_grid.h) the step forms four cross
// products with ZPA, nine vector pieces, their nine time components and four
// real pieces, and adds each, times w Z_k, to its running sum. Every formula is
// written once with the role symbols of ExchangeTerm (sigma, E_N, U, W, a, b,
// N), so term A and term B share it. Each formula is evaluated left to right as
// written; the few subexpressions that several pieces share, or that do not
// depend on k, are formed once and give the same bits.
#include "common/complex.h"
#include "dravo/exchange_grid.h"
#include "dravo/point.h"

namespace dravo {

// Pieces of one grid point (those of the last point close the sums).
struct ExchangePieces {
  Sph ZCRUP, ZCRDP, ZVUDP, ZVDUP;  // i[ZVUU,ZPA], i[ZVDD,ZPA], i[ZVUD,ZPA], i[ZVDU,ZPA]
  Sph DONEV, DTWOV, DVFV, DONEPV, DTWOPV, DGA0V, DAD3V, DA3T1V, DA3T2V;
  Cplx DONEV0, DTWOV0, DVFV0, DONEPV0, DTWOPV0, DGA0V0, DAD3V0, DA3T1V0, DA3T2V0;
  double g1 = 0.0, g2 = 0.0, g3 = 0.0, g4 = 0.0;
};

[[gnu::always_inline]] inline void exchangePieces(const ExchangeTerm& t, const ExchangeGeometry& g,
                                                  ExchangePieces& p) {
  const double M = t.M, Ek = g.Ek, EN = t.EN, sig = t.sigma;
  const double DELTA = t.DELTA;
  const Cplx ZSIF = t.ZSIF, ZSI = t.ZSI, ZSF = t.ZSF;
  const Cplx a = t.a, b = t.b, kU = t.kU, kW = t.kW, Isig = t.Isig;
  const Cplx bU = g.bU, bD = g.bD, aUD = g.aUD, aDU = g.aDU, aUU = g.aUU, aDD = g.aDD;

  // Real coefficients.
  const double ep = Ek + M;
  const double em = Ek - M;
  const double gp = (Ek + EN) * 0.5 / Ek / Ek / EN;
  const double gm = (EN - Ek) * 0.5 / Ek / Ek / EN;
  const double g0 = 0.5 / Ek / Ek / EN / M;
  const double twoEkEN = 2.0 * Ek * EN;
  const double MEk = M * Ek;
  const double MEN = M * EN;
  const double b1 = (twoEkEN + MEk) + MEN;
  const double b2 = (MEk - twoEkEN) + MEN;
  const double b3 = (-twoEkEN - MEk) + MEN;
  const double b4 = (twoEkEN - MEk) + MEN;
  // chi: Cartesian scalar product of ZPA = X n with K.
  const double chi = (t.n[0] * g.X) * t.K[0] + (t.n[1] * g.X) * t.K[1] + (t.n[2] * g.X) * t.K[2];

  // Cross products with ZPA.
  p.ZCRUP = ibracket(t.ZVUU, g.ZPA);
  p.ZCRDP = ibracket(t.ZVDD, g.ZPA);
  p.ZVUDP = ibracket(t.ZVUD, g.ZPA);
  p.ZVDUP = ibracket(t.ZVDU, g.ZPA);

  // The four real pieces, from the real parts (ZSI and ZSF as they are, not a and b).
  const double rDU = ((ep * ZSF.re - em * ZSI.re) + aDD.re) - aUU.re;
  p.g3 = gp * rDU;
  p.g4 = gm * rDU;
  p.g2 = (((aUD.re + aDU.re) - ep * ZSIF.re) - em * DELTA) * 0.5 / Ek;
  p.g1 = (((ep * ZSI.re + em * ZSF.re) - aUU.re) - aDD.re) * 0.5 / Ek;

  // Scalars shared by several pieces.
  const Cplx G = ((aUU + aDD) - ep * b) - em * a;
  const Cplx B1 = ((aUD + aDU) - em * DELTA) - ep * ZSIF;  // bracket of DONEV0 and DONEPV0
  const Cplx F = ((ep * b + em * a) - aUU) - aDD;          // scalar factor of DA3T2V
  const double sigb1 = sig * b1, sigb2 = sig * b2;
  const Cplx Ib1 = I * b1, Ib2 = I * b2;

  // The nine currents: time piece, then vector piece.
  Sph Q, S;  // shared by DONEV and DONEPV
  p.DONEV0 = gp * B1;
  for (int c = 1; c <= 3; ++c) {
    Q(c) = ((t.DpZ * g.ZPA(c)) - ep * t.W(c)) - em * t.U(c);
    S(c) = p.ZCRDP(c) + p.ZCRUP(c);
    p.DONEV(c) = gm * (Q(c) + Isig * S(c));
  }

  p.DTWOV0 = g0 * ((sig * chi * (b1 * ZSIF - b2 * DELTA) + sig * (b2 * ep * kW - b1 * em * kU)) +
                   I * (b1 * bD - b2 * bU));
  for (int c = 1; c <= 3; ++c) {
    p.DTWOV(c) =
        g0 *
        (((((sigb1 * (ZSIF * g.ZPA(c) - em * t.U(c)) + Ib1 * p.ZCRDP(c)) +
            sigb2 * (ep * t.W(c) - DELTA * g.ZPA(c))) -
           Ib2 * p.ZCRUP(c)) +
          b3 * (sig * (kU * g.ZPA(c) - chi * t.U(c)) + I * (ep * t.ZCRDK(c) - a * g.ZCRK(c)))) +
         b4 * (sig * (chi * t.W(c) - kW * g.ZPA(c)) + I * (b * g.ZCRK(c) - em * t.ZCRUK(c))));
  }

  p.DVFV0 = ((sig * (ep * ZSIF - em * DELTA) + aDU) - aUD) * 0.5 / Ek / M;
  for (int c = 1; c <= 3; ++c) {
    p.DVFV(c) =
        (sig * ((t.ZmD * g.ZPA(c) + ep * t.W(c)) - em * t.U(c)) + I * (p.ZCRDP(c) - p.ZCRUP(c))) *
        0.5 / Ek / M;
  }

  p.DONEPV0 = sig * gm * B1;
  for (int c = 1; c <= 3; ++c) p.DONEPV(c) = gp * (sig * Q(c) + I * S(c));

  p.DTWOPV0 = gm * (((chi * t.ZmD + ep * kW) - em * kU) + Isig * (bD - bU));
  for (int c = 1; c <= 3; ++c) {
    const Cplx Phi = (chi * t.WmU(c) + t.KmK * g.ZPA(c)) +
                     Isig * ((ep * t.ZCRDK(c) - em * t.ZCRUK(c)) + t.bma * g.ZCRK(c));
    const Cplx Psi =
        (t.DmZ * g.ZPA(c) + sig * (em * t.U(c) - ep * t.W(c))) + Isig * (p.ZCRUP(c) - p.ZCRDP(c));
    p.DTWOPV(c) = gp * Phi - gm * Psi;
  }

  Sph Q2, S2;  // shared by DGA0V and DA3T1V
  p.DGA0V0 = gm * G;
  for (int c = 1; c <= 3; ++c) {
    Q2(c) = ((t.SpS * g.ZPA(c)) - ep * t.ZVDD(c)) - em * t.ZVUU(c);
    S2(c) = p.ZVDUP(c) + p.ZVUDP(c);
    p.DGA0V(c) = gp * (Q2(c) + Isig * S2(c));
  }

  p.DAD3V0 = sig * (((em * a - ep * b) + aUU) - aDD) / Ek / M;
  for (int c = 1; c <= 3; ++c) {
    p.DAD3V(c) = (t.SmS * g.ZPA(c) +
                  sig * ((em * t.ZVUU(c) - ep * t.ZVDD(c)) + I * (p.ZVUDP(c) - p.ZVDUP(c)))) /
                 Ek / M;
  }

  p.DA3T1V0 = sig * gp * G;
  for (int c = 1; c <= 3; ++c) p.DA3T1V(c) = sig * gm * (Q2(c) + I * S2(c));

  p.DA3T2V0 = sig * (Ek + EN) * G / (2.0 * Ek * t.M2);
  for (int c = 1; c <= 3; ++c) p.DA3T2V(c) = -sig * (g.ZPA(c) + t.N(c)) * F * 0.5 / Ek / M / M;
}

// Adds the pieces, times zeta = w Z_k, to the running sums: the nine time
// sums, then I3, I4, I2, I1, then the vector sums component by component.
[[gnu::always_inline]] inline void accumulatePieces(const ExchangePieces& p, Cplx zeta,
                                                    CurrentSums& s) {
  s.ONEV0 = s.ONEV0 + zeta * p.DONEV0;
  s.TWOV0 = s.TWOV0 + zeta * p.DTWOV0;
  s.VFV0 = s.VFV0 + zeta * p.DVFV0;
  s.ONEPV0 = s.ONEPV0 + zeta * p.DONEPV0;
  s.TWOPV0 = s.TWOPV0 + zeta * p.DTWOPV0;
  s.GA0V0 = s.GA0V0 + zeta * p.DGA0V0;
  s.AD3V0 = s.AD3V0 + zeta * p.DAD3V0;
  s.A3T1V0 = s.A3T1V0 + zeta * p.DA3T1V0;
  s.A3T2V0 = s.A3T2V0 + zeta * p.DA3T2V0;
  s.I3 = s.I3 + zeta * p.g3;
  s.I4 = s.I4 + zeta * p.g4;
  s.I2 = s.I2 + zeta * p.g2;
  s.I1 = s.I1 + zeta * p.g1;
  for (int c = 1; c <= 3; ++c) {
    s.ONEV(c) = s.ONEV(c) + zeta * p.DONEV(c);
    s.TWOV(c) = s.TWOV(c) + zeta * p.DTWOV(c);
    s.VFV(c) = s.VFV(c) + zeta * p.DVFV(c);
    s.ONEPV(c) = s.ONEPV(c) + zeta * p.DONEPV(c);
    s.TWOPV(c) = s.TWOPV(c) + zeta * p.DTWOPV(c);
    s.GA0V(c) = s.GA0V(c) + zeta * p.DGA0V(c);
    s.AD3V(c) = s.AD3V(c) + zeta * p.DAD3V(c);
    s.A3T1V(c) = s.A3T1V(c) + zeta * p.DA3T1V(c);
    s.A3T2V(c) = s.A3T2V(c) + zeta * p.DA3T2V(c);
  }
}

}  // namespace dravo
