// The integration-grid rule and the scan count: recount of the requested
// interval count, even interval count, guard fraction and point count, and
// the Simpson and trapezoid sums. Expected values are worked out by hand
// from the rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/grid.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(GridRule, RequestedCountIsRecountedAndMadeEven) {
  struct Case {
    double R;
    int32_t n;
    int32_t N;
  } cases[] = {
      {1.0, 10, 12},   // exact recount: 2*(10/2) + 2
      {1.0, 7, 8},     // odd counts go up by one
      {1.0, 1, 2},
      {1.0, 0, 2},     // R/(R/0) = R/inf = 0
      {0.03, 14, 14},  // 0.03/(0.03/14) comes out just below 14: m = 13
      {0.03, 28, 28},  // likewise 27 instead of 28
      {-1.0, 10, 12},  // a reversed range recounts the same way
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid::intervalsFromCount(c.R, c.n), c.N) << "R=" << c.R << " n=" << c.n;
  }
  // The inexact quotient really is below the request in the two cases above.
  EXPECT_LT(0.03 / (0.03 / 14.0), 14.0);
}

TEST(GridRule, RequestedStepGivesEvenCount) {
  EXPECT_EQ(grid::intervalsFromStep(1.0, 0.3), 4);   // trunc(3.33) = 3 -> 4
  EXPECT_EQ(grid::intervalsFromStep(1.0, 0.25), 6);  // 4 -> 6
  EXPECT_EQ(grid::intervalsFromStep(1.0, 2.0), 2);   // 0 -> 2
}

TEST(GridRule, EvenCountWrapsIn32Bits) {
  EXPECT_EQ(grid::evenIntervals(INT32_MIN), -2147483646);  // a NaN recount
  EXPECT_EQ(grid::evenIntervals(INT32_MAX), INT32_MIN);   // overflow wraps, no trap
  EXPECT_EQ(grid::evenIntervals(-3), 0);                  // -3/2 truncates to -1
}

TEST(GridRule, PointCountWithGuardFraction) {
  // n = 10 over [0, 1]: 12 intervals, 13 points, upper end raised by h/30.
  grid::Grid g = grid::gridFromCount(0.0, 1.0, 10, 30);
  EXPECT_EQ(g.N, 12);
  EXPECT_DOUBLE_EQ(g.h, 1.0 / 12);
  EXPECT_DOUBLE_EQ(g.raised, 1.0 + (1.0 / 12) / 30);
  EXPECT_EQ(g.points, 13);
  // n = 1: 2 intervals, 3 points.
  EXPECT_EQ(grid::gridFromCount(2.0, 3.0, 1, 30).points, 3);
  // Requested step 0.3 over [0, 1] with guard 3: h = 0.25, trunc(5.33) = 5.
  grid::Grid s = grid::gridFromStep(0.0, 1.0, 0.3, 3);
  EXPECT_EQ(s.N, 4);
  EXPECT_EQ(s.points, 5);
  // A step given straight (no even rule) counts the same way.
  EXPECT_EQ(grid::pointCount(0.0, 1.0, 0.1, 13), 11);
}

TEST(GridRule, DegenerateGridsHaveNoPoints) {
  // R = 0: the recount is 0/0 and the point count 0/0.
  grid::Grid z = grid::gridFromCount(5.0, 5.0, 10, 30);
  EXPECT_EQ(z.points, 0);
  EXPECT_DOUBLE_EQ(z.raised, 5.0);
  EXPECT_EQ(grid::gridFromCount(0.0, kNaN, 10, 30).points, 0);
  EXPECT_EQ(grid::gridFromCount(0.0, kInf, 10, 30).points, 0);
  EXPECT_EQ(grid::gridFromStep(0.0, 1.0, 0.0, 3).points, 0);   // zero step
  EXPECT_EQ(grid::gridFromStep(0.0, 1.0, kNaN, 3).points, 0);
  EXPECT_EQ(grid::pointCount(1.0, 0.0, 0.25, 30), 0);          // upper below lower
}

TEST(ScanCount, CountRule) {
  struct Case {
    double first, last, step;
    int32_t n;
  } cases[] = {
      {0, 95, 10, 10},     // 0, 10, ..., 90; 95 is never reached
      {100, 50, -10, 6},   // descending: 100 down to 50
      {0, 100, 0, 0},      // zero step
      {0, 100, -10, 0},    // step pointing away from the last value
      {0, kNaN, 10, 0},
      {0, kInf, 10, 0},
      {5, 5, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(grid::scanCount(c.first, c.last, c.step), c.n)
        << c.first << " " << c.last << " " << c.step;
}

TEST(SimpsonTrapezoid, WeightsAndValues) {
  // Weights 2, 4, 2, 4, ... from the first point.
  double w = 2;
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(w, i % 2 == 0 ? 2 : 4);
    w = grid::nextSimpsonWeight(w);
  }
  // Simpson's rule is exact for a cubic: ∫₀¹ x³ dx = 1/4 on 4 intervals.
  grid::Grid g = grid::gridFromCount(0.0, 1.0, 3, 30);
  ASSERT_EQ(g.N, 4);
  ASSERT_EQ(g.points, 5);
  grid::SimpsonTrapezoid sums;
  double x = 0;
  for (int i = 0; i < g.points; ++i) {
    sums.add(x * x * x);
    x += g.h;
  }
  EXPECT_NEAR(sums.simpson(g.h), 0.25, 1e-15);
  // Trapezoid of x³ at 0, 1/4, 1/2, 3/4, 1: (1/4)(1/64 + 1/8 + 27/64 + 1/2) = 17/64.
  EXPECT_NEAR(sums.trapezoid(g.h), 17.0 / 64, 1e-15);
}

TEST(SimpsonTrapezoid, NoPointsGiveZero) {
  grid::SimpsonTrapezoid sums;
  EXPECT_EQ(sums.simpson(0.5), 0.0);
  EXPECT_EQ(sums.trapezoid(0.5), 0.0);
  // A grid that starts with weight 4 (points h, 2h, ... without the one at 0).
  grid::SimpsonTrapezoid inner(4);
  inner.add(1.0);
  inner.add(1.0);
  EXPECT_DOUBLE_EQ(inner.sumW, 6.0);
}

// The three closings take the ends in different orders, and values near 2^53
// show it: each rule keeps its own bits (the exact value is 2^53 - 1 or 2^53).
TEST(SimpsonTrapezoid, EachClosingKeepsItsOrder) {
  const double b = 9007199254740992.0;  // 2^53: b + 1 rounds back to b
  // Points 1, 2^51, -1 with weights 2, 4, 2: Σ w·f = 2^53, first 1, last -1.
  grid::SimpsonTrapezoid s;
  for (double f : {1.0, b / 4, -1.0}) s.add(f);
  ASSERT_EQ(s.sumW, b);
  EXPECT_EQ(s.simpson(3.0), b - 1);              // ((Σ - last) - first) h/3
  EXPECT_EQ(s.simpsonFirstEndFirst(3.0), b);     // ((Σ - first) - last) h/3
  // Points 1, 2^53 - 2, 1: Σ f = 2^53, both ends 1.
  grid::SimpsonTrapezoid t;
  for (double f : {1.0, b - 2, 1.0}) t.add(f);
  ASSERT_EQ(t.sum, b);
  EXPECT_EQ(t.trapezoid(1.0), b);                // (Σ - last/2) - first/2
  EXPECT_EQ(t.trapezoidEndsPaired(1.0), b - 1);  // Σ - (first + last)·0.5
  // The exchange closing forms s/3 first: (1/3)·5 is one unit below 5/3.
  EXPECT_EQ(grid::closeExchangeSum(grid::exchangeThirdStep(1.0), 5.0, 0.0), 1.6666666666666665);
  EXPECT_EQ(5.0 * 1.0 / 3, 1.6666666666666667);
}

}  // namespace
