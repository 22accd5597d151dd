#pragma once
// Fermi-sea exchange terms, first stage: the internal-momentum grid of one term and
// the geometry of one grid point.
//
// Each term integrates over the momentum k of a Fermi-sea nucleon,
// 0 < k <= k_F. Term A is built with the final nucleon, term B with the
// initial one: the "grid nucleon" G of the term. Both terms run the same
// formulas; ExchangeTerm holds the inputs of one term with the roles already
// resolved (everything in it is constant over the grid), so the per-point code
// below never asks which term it is computing.
//
// Hot path: exchangeGeometry, exchangePieces and accumulatePieces
// (exchange_pieces.h) run at every internal-momentum point of every spin pair
// of every momentum-transfer point. They allocate nothing, write nothing and
// read only the ExchangeTerm and the point's own values; they are forced
// inline into the grid loop (the compiler's own limits would keep them as
// calls, about 15% slower), which changes no result bit.
#include <cmath>
#include <cstdint>

#include "common/complex.h"
#include "common/toint.h"
#include "dravo/point.h"

namespace dravo {

// Which of the two exchange terms.
enum class ExchangeRole { A, B };

// Inputs of one term of one spin pair, roles resolved, gathered from the run,
// the points and the pair into one record that the grid loop reads (the
// compiler keeps it in registers; nothing here outlives the term). Term A /
// term B:
//   sigma  +1 / -1
//   EG     E' / E_p                    energy of the grid nucleon
//   pG     sqrt(E'E' - MM) / sqrt(E_p E_p - MM)
//   PGd    ZPF/p' / ZPM/p              spherical momentum of G over d_G
//   n      (p'_x,p'_y,p'_z)/p' / (p'_x,p'_y,p_z)/p   Cartesian unit vector of G
//   EN     E_p / E'                    energy of the other nucleon
//   N      ZPM / ZPF                   spherical momentum of the other nucleon
//   U, W   ZVUD, ZVDU / ZVDU, ZVUD
//   a, b   ZSI, ZSF / ZSF, ZSI
//   kU, kW U.ZK, W.ZK
struct ExchangeTerm {
  // grid and constants
  double SK = 0.0, KG = 0.0;  // step s_k and guarded upper end k_g
  double W0 = 4.0;            // first Simpson weight
  double M = 0.0, M2 = 0.0;   // nucleon mass and M*M
  double TWOM2 = 0.0;         // 2 M*M
  double Y0 = 0.0;            // (M*M + M*M) - XMPI2
  double PI = 0.0;
  // role table
  double sigma = 1.0;
  double EG = 0.0, pG = 0.0, EN = 0.0;
  double n[3] = {0.0, 0.0, 0.0};
  Sph PGd, N;
  // momentum transfer over OMBAR: Cartesian K and spherical ZK
  double K[3] = {0.0, 0.0, 0.0};
  Sph ZK;
  // spin pair
  double DELTA = 0.0;
  Cplx ZSIF, ZSI, ZSF;
  Sph ZVUU, ZVDD, ZVUD, ZVDU, ZCRUK, ZCRDK;
  Sph U, W;
  Cplx kU, kW, a, b;
  // combinations of the spin pair that the pieces use at every point
  Cplx DpZ;   // DELTA + ZSIF
  Cplx ZmD;   // ZSIF - DELTA
  Cplx DmZ;   // DELTA - ZSIF
  Cplx SpS;   // ZSI + ZSF
  Cplx SmS;   // ZSI - ZSF
  Cplx bma;   // b - a
  Cplx KmK;   // kU - kW
  Sph WmU;    // W - U
  Cplx Isig;  // i*sigma
};

// Fills the inputs of one term from the run, the records of the energy point
// and the momentum-transfer point (its ZK included), the spin pair and its work
// (ZCRUK, ZCRDK and WEIGHT included).
void makeExchangeTerm(ExchangeRole role, const Run& run, const EPoint& ep, const XPoint& xp,
                      const SpinPair& sp, const PairWork& w, ExchangeTerm& t);

// Number of internal-momentum points: the trip count of a loop k = s_k, 2s_k, ...
// up to k_g, trunc(((k_g - s_k) + s_k)/s_k). Below 1 (also for s_k = 0, whose
// quotient is not a number) the term has no points.
inline int32_t exchangeGridPoints(double SK, double KG) { return toInt32(((KG - SK) + SK) / SK); }

// Geometry of one grid point.
struct ExchangeGeometry {
  double k = 0.0;   // grid momentum
  double Ek = 0.0;  // sqrt(k k + M M)
  double L = 0.0;   // ln((y + 2k pG)/(y - 2k pG)), the angular integral of the propagator
  Cplx Zk;          // i (pi k/pG) L
  Cplx wZk;         // Simpson weight times Zk
  double X = 0.0;   // 2k/L - y/(2 pG), scalar factor of ZPA
  Sph ZPA;          // X n
  Sph ZCRK;         // i[ZPA, ZK], the spherical (X n) x K
  // scalar products of the spin-pair blocks with ZCRK and ZPA
  Cplx bU, bD;              // ZVUU.ZCRK, ZVDD.ZCRK
  Cplx aUD, aDU, aUU, aDD;  // ZVUD.ZPA, ZVDU.ZPA, ZVUU.ZPA, ZVDD.ZPA
};

// E_k, L, Z_k, w Z_k, X, ZPA, ZCRK and the scalar products at the grid
// momentum k with the Simpson weight w. (The products of ZVUD and ZVDU with ZK
// do not depend on k; they are formed once, in makeExchangeTerm.)
[[gnu::always_inline]] inline void exchangeGeometry(const ExchangeTerm& t, double k, double w,
                                                    ExchangeGeometry& g) {
  g.k = k;
  g.Ek = std::sqrt(k * k + t.M2);
  const double twoEkEG = 2.0 * g.Ek * t.EG;
  const double y = t.Y0 - twoEkEG;
  const double twokpG = 2.0 * k * t.pG;
  g.L = std::log((y + twokpG) / (y - twokpG));
  g.Zk = Cplx(0.0, (t.PI * k) / t.pG) * g.L;
  g.wZk = g.Zk * w;
  g.X = 2.0 * k / g.L + ((twoEkEG + XMPI2) - t.TWOM2) * 0.5 / t.pG;
  for (int j = 1; j <= 3; ++j) g.ZPA(j) = t.PGd(j) * g.X;
  g.ZCRK = ibracket(g.ZPA, t.ZK);
  g.bU = dot(t.ZVUU, g.ZCRK);
  g.bD = dot(t.ZVDD, g.ZCRK);
  g.aUD = dot(t.ZVUD, g.ZPA);
  g.aDU = dot(t.ZVDU, g.ZPA);
  g.aUU = dot(t.ZVUU, g.ZPA);
  g.aDD = dot(t.ZVDD, g.ZPA);
}

}  // namespace dravo
