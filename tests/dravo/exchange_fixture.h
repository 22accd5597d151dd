#pragma once
// Inputs for the exchange-term tests: one energy point, one momentum-transfer
// point with its geometry along q, and spin-pair blocks. The kinematics are
// those of a quasi-elastic point (a nucleon of 0.8 fm^-1 inside a 250 MeV/c
// Fermi sea knocked to 1.5 fm^-1 by q = 1.4 fm^-1); the spinor blocks are
// arbitrary fixed complex numbers, since every exchange formula holds for any
// blocks.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/complex.h"
#include "dravo/exchange.h"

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
  ExchangeRun run;
  EPoint ep;
  XPoint xp;
  SpinPair sp;
};

// NPK intervals of the internal-momentum grid (0 or negative: step 0).
inline ExchangeFixture makeFixture(int32_t NPK, uint64_t seed = 7) {
  ExchangeFixture f;
  const double M = 4.754978969239345;
  const double kF = 250.0 / 197.33;
  f.run.M = M;
  f.run.PI = std::acos(-1.0);
  f.run.NPK = NPK;
  f.run.SK = NPK > 0 ? kF / NPK : 0.0;
  f.run.KG = f.run.SK / 3.0 + kF;
  f.run.ICONTA = 1;
  f.run.ICONTB = 1;
  f.run.T3 = 0.5;
  f.run.TAU3 = 1.0;
  for (int j = 0; j < 6; ++j) {
    f.run.WGTA[j] = 1.0;
    f.run.WGTB[j] = 1.0;
  }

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
  x.q = q;
  x.q2 = q * q;
  x.cf = ((pf * pf + x.q2) - p * p) * 0.5 / q / pf;
  x.pfx = pf * std::sqrt(std::fabs(1.0 - x.cf * x.cf));
  x.pfy = 0.0;
  x.pfz = x.cf * pf;
  x.pz = x.pfz - q;
  x.QBAR2 = f.ep.OMBAR2 - x.q2;
  const double r2 = 1.4142135623730951;
  x.ZPF(1) = Cplx(x.pfx / r2);
  x.ZPF(2) = Cplx(x.pfz);
  x.ZPF(3) = Cplx(-x.pfx / r2);
  x.ZPM(1) = Cplx(x.pfx / r2);
  x.ZPM(2) = Cplx(x.pz);
  x.ZPM(3) = Cplx(-x.pfx / r2);
  x.QSP(2) = Cplx(q);
  x.K[0] = 0.0 / f.ep.OMBAR;
  x.K[1] = 0.0 / f.ep.OMBAR;
  x.K[2] = q / f.ep.OMBAR;
  x.GPOLE = (M + M) * (-1.1) / (x.QBAR2 - XMPI2);
  const double ffj[9] = {0.62, -0.11, 0.31, 0.77, 2.9, -1.05, 0.41, 1.3, -0.22};
  for (int j = 0; j < 9; ++j) x.FFJ[j] = ffj[j];

  Lcg g(seed);
  SpinPair& s = f.sp;
  s.DELTA = 1.0;
  s.ZSIF = g.cnext();
  s.ZSI = g.cnext();
  s.ZSF = g.cnext();
  s.ZVUU(1) = Cplx(0.0);
  s.ZVUU(2) = Cplx(-1.0);
  s.ZVUU(3) = Cplx(0.0);
  s.ZVUD = g.snext();
  s.ZVDU = g.snext();
  s.ZVDD = g.snext();
  for (int k = 1; k <= 3; ++k) s.ZK(k) = x.QSP(k) / f.ep.OMBAR;
  s.ZCRUK = ibracket(s.ZVUU, s.ZK);
  s.ZCRDK = ibracket(s.ZVDD, s.ZK);
  s.GA2 = 2.0 * x.FFJ[5];
  s.OMB2M = f.ep.OMBAR * 0.5 / M;
  s.WEIGHT = 4.0;
  s.ILOOP = 0;
  s.sums = CurrentSums();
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
