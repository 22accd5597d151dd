// Wigner 3j symbols and the factorial tables behind them.
#include <gtest/gtest.h>

#include <cmath>

#include "dravo/angular.h"

namespace {

// The tables as the run builds them, once for every test here.
const dravo::Factorials& tables() {
  static const dravo::Factorials f = dravo::consea();
  return f;
}

double sex3j(int j1, int j2, int j3, int m1, int m2, int m3) {
  return dravo::sex3j(tables(), {j1, j2, j3, m1, m2, m3});
}
double ea(int n) { return ea(tables(), n); }
double dbeac(int n) { return dbeac(tables(), n); }
double eelta(int a, int b, int c) { return eelta(tables(), a, b, c); }

struct Symbol {
  int j1, j2, j3, m1, m2, m3;  // doubled
  double value;
};

// Values by hand from Racah's formula (and the Condon-Shortley tables).
TEST(Angular, KnownSymbols) {
  const double r3 = 1 / std::sqrt(3.0), r6 = 1 / std::sqrt(6.0);
  const Symbol table[] = {
      {0, 0, 0, 0, 0, 0, 1.0},
      {2, 2, 2, 0, 0, 0, 0.0},       // the sum vanishes: odd j1+j2+j3 with all m = 0
      {1, 1, 2, 1, 1, -2, -r3},
      // the four symbols of the nucleon spin pairs
      {2, 1, 1, 0, -1, 1, r6},
      {2, 1, 1, 0, 1, -1, r6},
      {2, 1, 1, 2, -1, -1, -r3},
      {2, 1, 1, -2, 1, 1, -r3},
      {2, 2, 0, 2, -2, 0, r3},       // (1 1 0; 1 -1 0) = 1/sqrt(3)
      {2, 2, 0, 0, 0, 0, -r3},       // (1 1 0; 0 0 0) = -1/sqrt(3)
      {4, 2, 2, 0, 0, 0, std::sqrt(2.0 / 15.0)},  // (2 1 1; 0 0 0)
  };
  for (const Symbol& s : table) {
    SCOPED_TRACE(::testing::Message() << s.j1 << ' ' << s.j2 << ' ' << s.j3 << ' ' << s.m1
                                      << ' ' << s.m2 << ' ' << s.m3);
    EXPECT_NEAR(sex3j(s.j1, s.j2, s.j3, s.m1, s.m2, s.m3), s.value, 1e-14);
  }
}

TEST(Angular, SelectionRulesGiveExactZero) {
  const Symbol table[] = {
      {2, 1, 1, 2, 1, -3, 0},   // |m3| > j3
      {2, 1, 1, 2, 1, 1, 0},    // m sum 4
      {2, 1, 1, 0, 1, 1, 0},    // m sum 2
      {6, 1, 1, 0, 1, -1, 0},   // |j1 - j2| > j3
      {1, 1, 4, 1, -1, 0, 0},   // j1 + j2 < j3
      {2, 1, 1, 4, -3, -1, 0},  // |m1| > j1 and |m2| > j2
  };
  for (const Symbol& s : table)
    EXPECT_EQ(sex3j(s.j1, s.j2, s.j3, s.m1, s.m2, s.m3), 0.0);
}

// Orthogonality: sum over m1, m2 of (2 j3 + 1) (j1 j2 j3; m1 m2 m3)(j1 j2 j3'; m1 m2 m3)
// is 1 for j3 = j3' and 0 otherwise; checks every symbol with j1, j2 up to 3.
TEST(Angular, Orthogonality) {
  for (int j1 = 0; j1 <= 6; ++j1)
    for (int j2 = 0; j2 <= 6; ++j2) {
      const int lo = std::abs(j1 - j2), hi = j1 + j2;
      for (int j3 = lo; j3 <= hi; j3 += 2)
        for (int k3 = lo; k3 <= hi; k3 += 2)
          for (int m3 = -std::min(j3, k3); m3 <= std::min(j3, k3); m3 += 2) {
            double s = 0;
            for (int m1 = -j1; m1 <= j1; m1 += 2) {
              const int m2 = -m1 - m3;
              s += sex3j(j1, j2, j3, m1, m2, m3) * sex3j(j1, j2, k3, m1, m2, m3);
            }
            s *= j3 + 1;
            EXPECT_NEAR(s, j3 == k3 ? 1.0 : 0.0, 1e-13)
                << j1 << ' ' << j2 << ' ' << j3 << ' ' << k3 << ' ' << m3;
          }
    }
}

// Large arguments stay finite: (j j 0; m -m 0) = (-1)^(j-m)/sqrt(2j+1).
TEST(Angular, LargeArgumentsNeedNoFactorials) {
  const int j = 300;  // doubled: j = 150, 2j + 1 = 301
  for (int m : {-300, -2, 0, 150 * 2 - 2}) {
    const double sign = ((j - m) / 2) % 2 == 0 ? 1.0 : -1.0;
    EXPECT_NEAR(sex3j(j, j, 0, m, -m, 0), sign / std::sqrt(301.0), 1e-12) << m;
  }
}

TEST(Angular, FactorialTables) {
  EXPECT_EQ(ea(0), 0.0);
  EXPECT_EQ(ea(1), 0.0);
  for (int n : {2, 3, 10, 100, 350})
    EXPECT_NEAR(ea(n), std::lgamma(n + 1.0), 1e-12 * std::lgamma(n + 1.0)) << n;
  EXPECT_NEAR(tables().eact[349], 1704.12, 0.01);
  // running sum of logarithms, each partial sum a double
  EXPECT_EQ(ea(3), std::log(3.0) + (std::log(2.0) + std::log(1.0)));

  const double first[] = {1, 1, 3, 3, 15, 15, 105};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(dbeac(n), first[n - 1]) << n;
  EXPECT_NEAR(dbeac(250) / dbeac(248), 249.0, 1e-10);
  EXPECT_TRUE(std::isfinite(dbeac(250)));
  for (int n = 251; n <= 350; ++n) EXPECT_EQ(dbeac(n), 0.0) << n;
}

TEST(Angular, TriangleCoefficient) {
  EXPECT_EQ(eelta(-2, 0, 0), 0.0);
  EXPECT_EQ(eelta(-1, -1, 1), 0.0);
  // Delta(1, 1/2, 1/2) = 1! 0! 1! / 3! = 1/6
  EXPECT_NEAR(eelta(2, 1, 1), std::log(1.0 / 6.0), 1e-15);
  // Delta(0, 0, 0) = 1
  EXPECT_EQ(eelta(0, 0, 0), 0.0);
}

}  // namespace
