#pragma once
// The integration-grid rule of tovan and dravo, and the point count of an
// energy-transfer scan.
//
// A grid over a range R starts from a requested number of intervals n (the
// count is first recounted as trunc(R/(R/n)), which an inexact quotient can
// make n - 1) or from a requested step s (trunc(R/s)); the interval count is
// then made even, N = 2*(m/2) + 2, and the step is h = R/N. The points are
// counted up to the upper end raised by h/k (the guard fraction k), and the
// integrals are formed with Simpson weights 2, 4, 2, ... beside the trapezoid
// sum. Every count goes through toInt32: a count that is not a positive
// integer (zero step, NaN or infinite limits) means no points.
#include <cstdint>

namespace grid {

// Even interval count from a recounted requested count m: 2*(m/2) + 2, the
// division truncating toward zero, in wrapping 32-bit arithmetic.
int32_t evenIntervals(int32_t m);

// Interval count N from a requested number of intervals n over the range R.
int32_t intervalsFromCount(double R, int32_t n);
// Interval count N from a requested step s over the range R.
int32_t intervalsFromStep(double R, double s);

// Number of points from x0 in steps of h up to the upper end raised by h/k:
// trunc(((upper + h/k) - x0 + h)/h), or 0 when that is not a positive integer.
int32_t pointCount(double x0, double upper, double h, double k);

// Number of points of a scan from first to last in steps of step (no guard):
// trunc((last - first + step)/step), or 0 when that is not a positive integer.
int32_t scanCount(double first, double last, double step);

// The next Simpson weight: 6 minus the previous one (2, 4, 2, 4, ... from 2).
inline double nextSimpsonWeight(double w) { return 6 - w; }

// A grid built by the rule: interval count, step, guarded upper end and
// number of points.
struct Grid {
  int32_t N = 0;        // even number of intervals
  double h = 0;         // step R/N
  double raised = 0;    // upper end + h/k
  int32_t points = 0;   // number of points, 0 when none
};

// The grid over [x0, upper] from a requested number of intervals n.
Grid gridFromCount(double x0, double upper, int32_t n, double k);
// The grid over [x0, upper] from a requested step s.
Grid gridFromStep(double x0, double upper, double s, double k);

// Simpson and trapezoid sums over the points of a grid, accumulated side by
// side: Σ w·f with the running weight, Σ f, and the first and last values.
struct SimpsonTrapezoid {
  double w = 2;       // weight of the next point
  double sumW = 0;    // Σ w·f
  double sum = 0;     // Σ f
  double first = 0;   // f at the first point
  double last = 0;    // f at the last point
  bool any = false;   // a point has been added

  explicit SimpsonTrapezoid(double firstWeight = 2) : w(firstWeight) {}
  void add(double f);
  // Σ w·f - f_last - f_first, and Σ f - f_last/2 - f_first/2: the brackets
  // that the Simpson and trapezoid values multiply (0 without points).
  double simpsonBracket() const;
  double trapezoidBracket() const;
  // The plain values for a step h: bracket·h/3 and bracket·h.
  double simpson(double h) const;
  double trapezoid(double h) const;

  // dravo's sums over the final-nucleon energy E' and the lepton's kinetic
  // energy T close the same running sums with the ends in another order:
  // (((Σ w·f - f_first) - f_last)·h)/3 and (Σ f - (f_first + f_last)·0.5)·h,
  // whatever the number of points (0 without points only for finite h).
  // Their order differs because dravo takes the ends first-then-last and
  // halves them as a pair; its cross sections carry the bits of that order.
  double simpsonFirstEndFirst(double h) const;
  double trapezoidEndsPaired(double h) const;
};

// The Simpson rule of dravo's exchange terms over the internal momentum
// k = s, 2s, ..., k_F: weights 4, 2, 4, ..., 4 (nextSimpsonWeight from 4),
// then every sum closed as (s/3)·(Σ w·f - f_last). Its order differs because
// the end k = 0, where the integrand vanishes, is not on the grid (only the
// last end is brought back to weight 1) and s/3 is formed once for all the
// sums of a term.
inline double exchangeThirdStep(double s) { return s / 3.0; }
template <class V>
inline V closeExchangeSum(double thirdStep, V sumW, V last) {
  return thirdStep * (sumW - last);
}

}  // namespace grid
