// The two exchange terms as the spin loop hands them over: counting, term B
// added to term A, the empty grid, and the Simpson integral over the Fermi sea.
// (The choice of paths by NPK, ICONTA and ICONTB is tested with the spin loop.)
#include "dravo/exchange.h"

#include <gtest/gtest.h>

#include <cmath>

#include "exchange_fixture.h"

using namespace dravo;
using namespace dravo_test;

namespace {

// Term A, then the reset before term B, then term B, as the spin loop does.
ExchangeCurrent bothTerms(ExchangeFixture& f, bool a, bool b) {
  ExchangeCurrent xc;
  f.sp.ILOOP = 0;
  if (a) {
    f.sp.sums = CurrentSums();
    f.sp.WEIGHT = 4.0;
    exchangeTermA(f.run, f.ep, f.xp, f.sp, xc);
  }
  f.sp.ILOOP = 0;
  if (b) {
    f.sp.sums = CurrentSums();
    f.sp.WEIGHT = 4.0;
    exchangeTermB(f.run, f.ep, f.xp, f.sp, xc);
  }
  return xc;
}

double distance(const ExchangeCurrent& x, const ExchangeCurrent& y) {
  double d = cabs(x.Z2J0 - y.Z2J0);
  for (int c = 1; c <= 3; ++c) d = std::fmax(d, cabs(x.Z2J(c) - y.Z2J(c)));
  return d;
}

}  // namespace

TEST(ExchangeTerms, EachTermCountsItsGridPoints) {
  ExchangeFixture f = makeFixture(8);
  ExchangeCurrent xc;
  f.sp.ILOOP = 0;
  exchangeTermA(f.run, f.ep, f.xp, f.sp, xc);
  EXPECT_EQ(f.sp.ILOOP, 8);
  bothTerms(f, true, true);
  EXPECT_EQ(f.sp.ILOOP, 8);  // reset before term B: B's points only
  bothTerms(f, true, false);
  EXPECT_EQ(f.sp.ILOOP, 0);
}

TEST(ExchangeTerms, NegativeNPKRunsTheAssemblyOnZeroSums) {
  // NPK < 0 leaves the step 0: no grid point, no count, every closed sum zero
  // and, with finite form factors, an exchange current of exact zeros.
  ExchangeFixture f = makeFixture(-4);
  for (bool a : {true, false}) {
    for (bool b : {true, false}) {
      const ExchangeCurrent xc = bothTerms(f, a, b);
      EXPECT_EQ(f.sp.ILOOP, 0);
      EXPECT_EQ(cabs(f.sp.sums.ONEV0), 0.0);
      EXPECT_EQ(cabs(f.sp.sums.I2), 0.0);
      EXPECT_EQ(cabs(xc.Z2J0), 0.0);
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(cabs(xc.Z2J(c)), 0.0);
    }
  }
}

TEST(ExchangeTerms, TermBAddsToTermA) {
  ExchangeFixture f = makeFixture(8, 21);
  const ExchangeCurrent a = bothTerms(f, true, false);
  const ExchangeCurrent b = bothTerms(f, false, true);
  const ExchangeCurrent ab = bothTerms(f, true, true);
  ExchangeCurrent sum;
  sum.Z2J0 = a.Z2J0 + b.Z2J0;
  for (int c = 1; c <= 3; ++c) sum.Z2J(c) = a.Z2J(c) + b.Z2J(c);
  EXPECT_LT(distance(ab, sum), 1e-14 * (cabs(a.Z2J0) + cabs(b.Z2J0) + cabs(a.Z2J(1))));
  EXPECT_GT(cabs(a.Z2J0), 0.0);
  EXPECT_GT(cabs(b.Z2J(1)), 0.0);
}

TEST(ExchangeTerms, FermiSeaIntegralConvergesAsSimpsonsRule) {
  // The closed sums are Simpson's rule with error ~ s_k^4: halving the step
  // from 1/64 to 1/128 of k_F must change the current 8^4 = 4096 times less
  // than halving it from 1/8 to 1/16. A wrong weight pattern or a missing
  // end correction leaves an error ~ s_k and a ratio near 8.
  for (bool termA : {true, false}) {
    ExchangeCurrent x[4];
    const int32_t npk[4] = {8, 16, 64, 128};
    for (int n = 0; n < 4; ++n) {
      ExchangeFixture f = makeFixture(npk[n], 31);
      x[n] = bothTerms(f, termA, !termA);
    }
    const double coarse = distance(x[0], x[1]);
    const double fine = distance(x[2], x[3]);
    EXPECT_GT(coarse, 0.0);
    EXPECT_GT(coarse / fine, 1000.0) << (termA ? "A " : "B ") << coarse << " " << fine;
  }
}
