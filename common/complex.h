#pragma once
// A complex value as a plain pair of doubles with the textbook formulas:
// (a+bi)(c+di) = (ac-bd) + (ad+bc)i, and a complex divided by a real divides
// both parts. No NaN-recovery paths, so every bit follows the formulas.

struct Cplx {
  double re = 0.0;
  double im = 0.0;
  constexpr Cplx() = default;
  constexpr Cplx(double r, double i = 0.0) : re(r), im(i) {}
};

constexpr Cplx operator+(Cplx a, Cplx b) { return Cplx(a.re + b.re, a.im + b.im); }
constexpr Cplx operator-(Cplx a, Cplx b) { return Cplx(a.re - b.re, a.im - b.im); }
constexpr Cplx operator-(Cplx a) { return Cplx(-a.re, -a.im); }
constexpr Cplx operator*(Cplx a, Cplx b) {
  return Cplx(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
}
// A real times a complex, and a complex times a real: both parts scaled.
constexpr Cplx operator*(double s, Cplx a) { return Cplx(s * a.re, s * a.im); }
constexpr Cplx operator*(Cplx a, double s) { return Cplx(a.re * s, a.im * s); }
constexpr Cplx operator/(Cplx a, double s) { return Cplx(a.re / s, a.im / s); }
inline Cplx& operator+=(Cplx& a, Cplx b) { a = a + b; return a; }
inline Cplx& operator-=(Cplx& a, Cplx b) { a = a - b; return a; }
constexpr Cplx conj(Cplx a) { return Cplx(a.re, -a.im); }
