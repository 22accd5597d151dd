// Independent evaluation of the exchange current of one nucleon spin pair (terms A and B,
// their grids, pieces, closing and assembly), written from the formulas alone, not from
// the C++ sources of dravo. Self-contained: no dravo header is used.
#pragma once
#include <cmath>
#include <cstdint>
#include <climits>

namespace ref {
struct C { double r, i; };
inline C mk(double r, double i = 0.0) { return C{r, i}; }
inline C add(C a, C b) { return C{a.r + b.r, a.i + b.i}; }
inline C sub(C a, C b) { return C{a.r - b.r, a.i - b.i}; }
inline C mul(C a, C b) { return C{a.r * b.r - a.i * b.i, a.r * b.i + a.i * b.r}; }
inline C rm(double s, C a) { return C{s * a.r, s * a.i}; }   // real times complex
inline C dv(C a, double s) { return C{a.r / s, a.i / s}; }   // complex over real
inline C neg(C a) { return C{-a.r, -a.i}; }
const C Iu{0.0, 1.0};
inline C im(C a) { return mul(Iu, a); }                      // i*a, complex product
struct V3 { C e[3]; C& operator[](int k) { return e[k - 1]; } const C& operator[](int k) const { return e[k - 1]; } };
inline V3 ibr(const V3& a, const V3& b) {  // i [a,b]
  V3 r;
  r[1] = im(sub(mul(a[1], b[2]), mul(a[2], b[1])));
  r[2] = im(sub(mul(a[1], b[3]), mul(a[3], b[1])));
  r[3] = im(sub(mul(a[2], b[3]), mul(a[3], b[2])));
  return r;
}
// from 0, adding (-1)^mu a(2+mu) b(2-mu) for mu = -1, 0, 1
inline C sdot(const V3& a, const V3& b) {
  C s = mk(0.0, 0.0);
  s = add(s, rm(-1.0, mul(a[1], b[3])));
  s = add(s, mul(a[2], b[2]));
  s = add(s, rm(-1.0, mul(a[3], b[1])));
  return s;
}

struct In {
  double M, PI, SK, KG; int32_t NPK, ICONTA, ICONTB; double T3, TAU3, WGTA[6], WGTB[6];
  double Ef, pf, Ep, p, OMBAR, q, QBAR2, GPOLE, FF[9];
  double pfx, pfy, pfz, pz; V3 ZPF, ZPM, QSP;
  double DELTA; C ZSIF, ZSI, ZSF; V3 ZVUU, ZVUD, ZVDU, ZVDD;
};
struct Sums { V3 v[9]; C t[9]; C I1, I2, I3, I4; };
struct Out { C Z2J0; V3 Z2J; int32_t ILOOP; Sums last; int32_t nA, nB; };

inline int32_t trunc32(double x) {
  if (!(x > -2147483649.0 && x < 2147483648.0)) return INT32_MIN;
  return (int32_t)x;
}

// vector order: ONEV TWOV VFV ONEPV TWOPV GA0V AD3V A3T1V A3T2V
void term(const In& in, bool A, Sums& S, int32_t& ILOOP, C& Z2J0, V3& Z2J);
Out run(const In& in);
}  // namespace ref
