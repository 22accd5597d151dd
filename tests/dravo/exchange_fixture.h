#pragma once
// Inputs for the exchange-term tests: the run, one energy point, one
// momentum-transfer point with its geometry along q, and spin-pair blocks. The
// kinematics are those of a quasi-elastic point (a nucleon of 0.8 fm^-1 inside
// a 250 MeV/c Fermi sea knocked to 1.5 fm^-1 by q = 1.4 fm^-1); the form
// factors and the spinor blocks are arbitrary fixed numbers, since every
// exchange formula holds for any.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/complex.h"
#include "dravo/exchange.h"
#include "dravo/loops.h"
#include "dravo/setup.h"
#include "dravo/spinors.h"
#include "dravo/vertex.h"
#include "loops_fixture.h"

namespace dravo_test {

using namespace dravo;

// Deterministic numbers in [-1, 1).
struct Lcg {
  uint64_t s;
  explicit Lcg(uint64_t seed) : s(seed) {}
  double next() {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(s >> 11) / 4503599627370496.0 - 1.0;
  }
  Cplx cnext() {
    const double r = next();
    return Cplx(r, next());
  }
  Sph snext() {
    Sph a;
    for (int k = 1; k <= 3; ++k) a(k) = cnext();
    return a;
  }
};

// Spherical components of a Cartesian vector (complex components allowed):
// a(1) = (a_x - i a_y)/sqrt2, a(2) = a_z, a(3) = -(a_x + i a_y)/sqrt2.
inline Sph spherical(Cplx x, Cplx y, Cplx z) {
  const double r2 = std::sqrt(2.0);
  Sph a;
  a(1) = (x - I * y) / r2;
  a(2) = z;
  a(3) = -(x + I * y) / r2;
  return a;
}
// And back: a_x = (a(1) - a(3))/sqrt2, a_y = i (a(1) + a(3))/sqrt2, a_z = a(2).
inline void cartesian(const Sph& a, Cplx v[3]) {
  const double r2 = std::sqrt(2.0);
  v[0] = (a(1) - a(3)) / r2;
  v[1] = I * (a(1) + a(3)) / r2;
  v[2] = a(2);
}

struct ExchangeFixture {
  Run run;
  TPoint tp;
  EPoint ep;
  XPoint xp;
  SpinPair sp;
  PairWork w;
};

// NPK intervals of the internal-momentum grid after the even rule (0 or
// negative: step 0), both terms on, every weight 1. The run comes from the
// set-up's runConstants on the loop tests' deck with a proton target and
// k_F = 250 MeV (a deck NPK of NPK - 1 is made even to NPK), the x
// point from pointKinematics and spinPrelude, the exchange inputs from the
// spin loop's own exchangePrelude and pairExchangeInputs.
inline ExchangeFixture makeFixture(int32_t NPK, uint64_t seed = 7) {
  ExchangeFixture f;
  Deck d = loops_test::standardDeck();
  d.INUC = 1;
  d.PFERMI = 250.0;
  d.NPK = NPK > 0 ? NPK - 1 : NPK;
  d.ICONTA = 1;
  d.ICONTB = 1;
  for (int j = 0; j < 6; ++j) {
    d.WGTA[j] = 1.0;
    d.WGTB[j] = 1.0;
  }
  f.run = runConstants(d);
  if (f.run.exchange.NPK != NPK) std::abort();  // the even rule gave another count
  const double M = f.run.M;

  f.tp = kineticEnergyPoint(f.run, 600.0 / 197.33);
  const double pf = 1.5, p = 0.8, q = 1.4;
  f.ep.pf = pf;
  f.ep.Ef = std::sqrt(M * M + pf * pf);
  f.ep.p = p;
  f.ep.p2 = p * p;
  f.ep.Ep = std::sqrt(M * M + p * p);
  f.ep.OMBAR = f.ep.Ef - f.ep.Ep;
  f.ep.OMBAR2 = f.ep.OMBAR * f.ep.OMBAR;
  f.ep.q0 = f.ep.OMBAR;

  XPoint& x = f.xp;
  pointKinematics(f.run, f.tp, f.ep, q / (f.tp.kl * f.run.ENU), x);
  // arbitrary form factors: every exchange formula holds for any
  x.G1SPC = -1.1;
  x.currents = {{0.62, -0.11, 0.31}, {0.77, 2.9, -1.05}, {0.41, 1.3, -0.22}};
  spinPrelude(f.run, f.tp, f.ep, x);
  exchangePrelude(f.run, f.ep, x);

  Lcg g(seed);
  f.sp.DELTA = 1.0;
  PairWork& w = f.w;
  w.ZSIF = g.cnext();
  w.ZSI = g.cnext();
  w.ZSF = g.cnext();
  w.ZVUU(1) = Cplx(0.0);
  w.ZVUU(2) = Cplx(-1.0);
  w.ZVUU(3) = Cplx(0.0);
  w.ZVUD = g.snext();
  w.ZVDU = g.snext();
  w.ZVDD = g.snext();
  pairExchangeInputs(x, w);
  w.WEIGHT = 4.0;
  w.ILOOP = 0;
  w.sums = CurrentSums();
  return f;
}

// Bitwise equality of two doubles (NaN equal to NaN of the same bits).
inline bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool sameBits(Cplx a, Cplx b) { return sameBits(a.re, b.re) && sameBits(a.im, b.im); }
inline bool sameBits(const Sph& a, const Sph& b) {
  return sameBits(a(1), b(1)) && sameBits(a(2), b(2)) && sameBits(a(3), b(3));
}

inline double cabs(Cplx z) { return std::hypot(z.re, z.im); }

}  // namespace dravo_test
