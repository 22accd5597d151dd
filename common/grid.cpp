/*
 * Derives evenly spaced grids and sums function values over them. Both builders turn their request
 * into an even interval count, then share finish for the step, raised end and point count.
 * SimpsonTrapezoid knows no grid: values are added in grid order and the step enters when a sum is
 * closed.
 */
#include "common/grid.h"

#include "common/toint.h"

namespace grid {

// A count of 9 gives 10, and 10 gives 12.
int32_t evenIntervals(int32_t m) {
  // 32-bit wrap-around as the integer arithmetic of the programs has it:
  // the largest counts overflow rather than trap.
  int64_t n = 2 * static_cast<int64_t>(m / 2) + 2;
  return static_cast<int32_t>(static_cast<uint32_t>(n));
}

int32_t intervalsFromCount(double R, int32_t n) {
  double dn = n;
  return evenIntervals(toInt32(R / (R / dn)));
}

int32_t intervalsFromStep(double R, double s) { return evenIntervals(toInt32(R / s)); }

// From 0 to 1 with h = 0.25 and k = 10, 1.275 / 0.25 = 5.1 truncates to 5, both ends included;
// without the h/k margin, a quotient rounded just under 5 would lose the last point.
int32_t pointCount(double x0, double upper, double h, double k) {
  double raised = upper + h / k;
  int32_t n = toInt32(((raised - x0) + h) / h);
  return n > 0 ? n : 0;
}

int32_t scanCount(double first, double last, double step) {
  int32_t n = toInt32(((last - first) + step) / step);
  return n > 0 ? n : 0;
}

namespace {

Grid finish(double x0, double upper, double R, int32_t N, double k) {
  Grid g;
  g.N = N;
  g.h = R / N;
  g.raised = upper + g.h / k;
  g.points = pointCount(x0, upper, g.h, k);
  return g;
}

}  // namespace

Grid gridFromCount(double x0, double upper, int32_t n, double k) {
  double R = upper - x0;
  return finish(x0, upper, R, intervalsFromCount(R, n), k);
}

Grid gridFromStep(double x0, double upper, double s, double k) {
  double R = upper - x0;
  return finish(x0, upper, R, intervalsFromStep(R, s), k);
}

void SimpsonTrapezoid::add(double f) {
  sumW += f * w;
  sum += f;
  if (!any) first = f;
  last = f;
  any = true;
  w = nextSimpsonWeight(w);
}

// Ends are added with full weight, so taking each off once turns 2, 4, 2, 4, 2 into 1, 4, 2, 4, 1.
// This needs a first weight of 2 and an odd number of points.
double SimpsonTrapezoid::simpsonBracket() const {
  if (!any) return 0;
  return (sumW - last) - first;
}

double SimpsonTrapezoid::trapezoidBracket() const {
  if (!any) return 0;
  return (sum - last / 2) - first / 2;
}

double SimpsonTrapezoid::simpson(double h) const { return simpsonBracket() * h / 3; }
double SimpsonTrapezoid::trapezoid(double h) const { return trapezoidBracket() * h; }

double SimpsonTrapezoid::simpsonFirstEndFirst(double h) const {
  return (((sumW - first) - last) * h) / 3;
}

double SimpsonTrapezoid::trapezoidEndsPaired(double h) const {
  return (sum - (first + last) * 0.5) * h;
}

}  // namespace grid
