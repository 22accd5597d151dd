#include "dravo/exchange_assembly.h"

#include "common/grid.h"

namespace dravo {

namespace {

// S := h (S - Z P) for one complex sum, h = s_k/3.
inline void closeOne(double h, Cplx Z, Cplx P, Cplx& S) { S = grid::closeExchangeSum(h, S, Z * P); }

inline void closeVec(double h, Cplx Z, const Sph& P, Sph& S) {
  for (int c = 1; c <= 3; ++c) closeOne(h, Z, P(c), S(c));
}

// The nine sums of one spatial component, or the nine time components.
struct NineSums {
  Cplx ONEV, TWOV, VFV, ONEPV, TWOPV, GA0V, AD3V, A3T1V, A3T2V;
};

// The six flavour currents from nine sums and I1..I4. qx is q for the spatial
// components and OMBAR for the time component; kappa multiplies G/(2G) in the
// I2 term of the isovector vector current. out[j-1] is current j.
void sixCurrents(const NineSums& s, const CurrentSums& sums, const Run& run, const XPoint& xp,
                 double sig, double qx, double kappa, Cplx out[6]) {
  const CurrentFormFactors& ffs = xp.currents;
  const double F1_0 = ffs.singlet.F1, F2_0 = ffs.singlet.F2, G_0 = ffs.singlet.G;
  const double F1_3 = ffs.isovector.F1, F2_3 = ffs.isovector.F2, G_3 = ffs.isovector.G;
  const double F1_8 = ffs.octet.F1, F2_8 = ffs.octet.F2, G_8 = ffs.octet.G;
  const double GA2 = xp.GA2, t3 = run.exchange.T3, tau3 = run.exchange.TAU3;

  // 1: singlet vector current.
  out[0] = (-1.224744871391589 * I) * (F1_0 * s.ONEV + F2_0 * s.TWOV);
  // 2: isovector vector current.
  out[1] =
      I *
      (((t3 * (F1_3 * s.ONEV + F2_3 * s.TWOV) + sig * tau3 * (F1_3 * s.ONEPV + F2_3 * s.TWOPV)) +
        2.0 * sig * tau3 * (F1_3 + G_3 / GA2) * s.VFV) +
       4.0 * tau3 * (qx / xp.QBAR2) * (F1_3 + kappa * G_3 / GA2) * sums.I2);
  // 3: octet vector current.
  out[2] = (0.8660254037844386 * I) * (F1_8 * s.ONEV + F2_8 * s.TWOV);
  // 4: singlet axial current. 0.408248290463863 is 1/sqrt(6) one unit in the
  // last place below the correctly rounded 0.40824829046386307; it stays as
  // written, since every exchange current carries its bits.
  out[3] = 3.0 * (0.408248290463863 * G_0 * I) * s.GA0V;
  // 5: isovector axial current, with the pion-pole terms.
  out[4] = (-I) * ((((((sig * tau3 * (G_3 + (F1_3 + F2_3) / GA2)) * s.AD3V - t3 * G_3 * s.GA0V) -
                      sig * tau3 * G_3 * s.A3T1V) -
                     sig * tau3 * (F2_3 / GA2) * s.A3T2V) +
                    t3 * qx * xp.GPOLE * (sums.I3 - 2.0 * sums.I1 / run.M)) +
                   tau3 * qx * xp.GPOLE * sums.I4);
  // 6: octet axial current.
  out[5] = 0.8660254037844386 * I * G_8 * s.GA0V;
}

}  // namespace

void closeExchangeSums(double SK, int32_t points, Cplx Z, const ExchangePieces& p, CurrentSums& s) {
  if (points < 1) return;
  const double h = grid::exchangeThirdStep(SK);
  closeVec(h, Z, p.DONEV, s.ONEV);
  closeVec(h, Z, p.DTWOV, s.TWOV);
  closeVec(h, Z, p.DVFV, s.VFV);
  closeVec(h, Z, p.DONEPV, s.ONEPV);
  closeVec(h, Z, p.DTWOPV, s.TWOPV);
  closeVec(h, Z, p.DGA0V, s.GA0V);
  closeVec(h, Z, p.DAD3V, s.AD3V);
  closeVec(h, Z, p.DA3T1V, s.A3T1V);
  closeVec(h, Z, p.DA3T2V, s.A3T2V);
  closeOne(h, Z, p.DONEV0, s.ONEV0);
  closeOne(h, Z, p.DTWOV0, s.TWOV0);
  closeOne(h, Z, p.DVFV0, s.VFV0);
  closeOne(h, Z, p.DONEPV0, s.ONEPV0);
  closeOne(h, Z, p.DTWOPV0, s.TWOPV0);
  closeOne(h, Z, p.DGA0V0, s.GA0V0);
  closeOne(h, Z, p.DAD3V0, s.AD3V0);
  closeOne(h, Z, p.DA3T1V0, s.A3T1V0);
  closeOne(h, Z, p.DA3T2V0, s.A3T2V0);
  // The real pieces: I := h (I - g Z).
  s.I1 = grid::closeExchangeSum(h, s.I1, p.g1 * Z);
  s.I2 = grid::closeExchangeSum(h, s.I2, p.g2 * Z);
  s.I3 = grid::closeExchangeSum(h, s.I3, p.g3 * Z);
  s.I4 = grid::closeExchangeSum(h, s.I4, p.g4 * Z);
}

void scaleExchangeSums(double r, CurrentSums& s) {
  for (int c = 1; c <= 3; ++c) {
    s.TWOV(c) = s.TWOV(c) * r;
    s.TWOPV(c) = s.TWOPV(c) * r;
  }
  s.TWOV0 = s.TWOV0 * r;
  s.TWOPV0 = s.TWOPV0 * r;
}

void flavourCurrents(ExchangeRole role, const Run& run, const EPoint& ep, const XPoint& xp,
                     const CurrentSums& s, FlavourCurrents& fc) {
  const double sig = role == ExchangeRole::A ? 1.0 : -1.0;
  const double kappa = role == ExchangeRole::A ? 2.0 : 1.0;
  for (int c = 1; c <= 3; ++c) {
    const NineSums n{s.ONEV(c), s.TWOV(c), s.VFV(c),   s.ONEPV(c), s.TWOPV(c),
                     s.GA0V(c), s.AD3V(c), s.A3T1V(c), s.A3T2V(c)};
    Cplx out[6];
    sixCurrents(n, s, run, xp, sig, xp.q, kappa, out);
    for (int j = 0; j < 6; ++j) fc.V[j](c) = out[j];
  }
  // Time components: q replaced by OMBAR, kappa = 1 in both terms.
  const NineSums n0{s.ONEV0, s.TWOV0, s.VFV0,   s.ONEPV0, s.TWOPV0,
                    s.GA0V0, s.AD3V0, s.A3T1V0, s.A3T2V0};
  sixCurrents(n0, s, run, xp, sig, ep.OMBAR, 1.0, fc.V0);
}

void weightCurrents(ExchangeRole role, const double WGTA[6], const double WGTB[6],
                    const FlavourCurrents& fc, ExchangeCurrent& xc) {
  static const int order0[6] = {4, 5, 6, 1, 2, 3};
  static const int orderV[6] = {2, 5, 3, 1, 4, 6};
  const bool assign = role == ExchangeRole::A;

  int j = order0[0];
  Cplx z = assign ? WGTA[j - 1] * fc.V0[j - 1] : xc.Z2J0 + WGTA[j - 1] * fc.V0[j - 1];
  for (int n = 1; n < 6; ++n) {
    j = order0[n];
    z = z + WGTA[j - 1] * fc.V0[j - 1];
  }
  xc.Z2J0 = z;

  for (int c = 1; c <= 3; ++c) {
    j = orderV[0];
    Cplx v = assign ? WGTB[j - 1] * fc.V[j - 1](c) : xc.Z2J(c) + WGTB[j - 1] * fc.V[j - 1](c);
    for (int n = 1; n < 6; ++n) {
      j = orderV[n];
      v = v + WGTB[j - 1] * fc.V[j - 1](c);
    }
    xc.Z2J(c) = v;
  }
}

}  // namespace dravo
