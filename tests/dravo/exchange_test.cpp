// The two exchange terms as the spin loop hands them over: counting, term B
// added to term A, the empty grid, the Simpson integral over the Fermi sea,
// and the paths (empty grid, term A or the path without A, the reset before
// term B, term B) starting clean whatever a spin pair left behind.
#include "dravo/exchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dravo/spinors.h"
#include "exchange_fixture.h"

using namespace dravo;
using namespace dravo_test;

namespace {

// The spin loop's paths for the switches a and b: term A or the path without
// A, the reset before term B, then term B.
ExchangeCurrent bothTerms(ExchangeFixture& f, bool a, bool b) {
  f.run.deck.ICONTA = a ? 1 : 0;
  f.run.deck.ICONTB = b ? 1 : 0;
  ExchangeCurrent xc;
  exchangePaths(f.run, f.ep, f.xp, f.sp, f.w, xc);
  return xc;
}

// The 22 running sums, component by component.
template <class Fn>
void forEachSum(CurrentSums& s, Fn fn) {
  Sph* v[9] = {&s.ONEV, &s.TWOV, &s.VFV, &s.ONEPV, &s.TWOPV, &s.GA0V, &s.AD3V, &s.A3T1V, &s.A3T2V};
  Cplx* t[13] = {&s.ONEV0, &s.TWOV0, &s.VFV0, &s.ONEPV0, &s.TWOPV0, &s.GA0V0, &s.AD3V0,
                 &s.A3T1V0, &s.A3T2V0, &s.I1, &s.I2, &s.I3, &s.I4};
  for (Sph* a : v)
    for (int c = 1; c <= 3; ++c) fn((*a)(c));
  for (Cplx* z : t) fn(*z);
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
  f.w.ILOOP = 0;
  exchangeTermA(f.run, f.ep, f.xp, f.sp, f.w, xc);
  EXPECT_EQ(f.w.ILOOP, 8);
  bothTerms(f, true, true);
  EXPECT_EQ(f.w.ILOOP, 8);  // reset before term B: B's points only
  bothTerms(f, true, false);
  EXPECT_EQ(f.w.ILOOP, 0);
}

TEST(ExchangeTerms, NegativeNPKRunsTheAssemblyOnZeroSums) {
  // NPK < 0 leaves the step 0: no grid point, no count, every closed sum zero
  // and, with finite form factors, an exchange current of exact zeros.
  ExchangeFixture f = makeFixture(-4);
  for (bool a : {true, false}) {
    for (bool b : {true, false}) {
      const ExchangeCurrent xc = bothTerms(f, a, b);
      EXPECT_EQ(f.w.ILOOP, 0);
      EXPECT_EQ(cabs(f.w.sums.ONEV0), 0.0);
      EXPECT_EQ(cabs(f.w.sums.I2), 0.0);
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

// Whatever the previous spin pair or momentum-transfer point left in the
// state the paths hand to the terms (NaN and large numbers in the 22 sums, a
// first Simpson weight of 2 that would shift the pattern to 2, 4, ..., a
// stale ILOOP and a NaN exchange current), every path gives bit for bit what
// a clean start gives: the exchange current, ILOOP and, when a term ran, the
// closed sums it leaves. A path that forgot to zero the current (without A,
// empty grid), to clear the sums or reset the weight before a term, or to
// reset ILOOP before term B would show here.
TEST(ExchangePaths, StartCleanWhateverThePairLeft) {
  struct Case {
    int32_t NPK, ICONTA, ICONTB;
  };
  const Case cases[] = {
      {8, 1, 0}, {8, 0, 1}, {8, 1, 1}, {8, 0, 0},  // A only, B only, both, neither
      {0, 1, 1}, {0, 0, 0},                        // empty grid
      {-4, 1, 1}, {-4, 1, 0}, {-4, 0, 1},          // step 0: no grid point
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& k : cases) {
    ExchangeFixture clean = makeFixture(k.NPK, 21);
    clean.run.deck.ICONTA = k.ICONTA;
    clean.run.deck.ICONTB = k.ICONTB;
    ExchangeFixture dirty = clean;
    int n = 0;
    forEachSum(dirty.w.sums, [&](Cplx& z) {
      z = (n++ % 3 == 0) ? Cplx(nan, nan) : Cplx(1e30 * n, -7.0 * n);
    });
    dirty.w.WEIGHT = 2.0;
    dirty.w.ILOOP = 12345;
    ExchangeCurrent xcDirty;
    xcDirty.Z2J0 = Cplx(nan, nan);
    for (int c = 1; c <= 3; ++c) xcDirty.Z2J(c) = Cplx(nan, 1e30);

    ExchangeCurrent xcClean;
    exchangePaths(clean.run, clean.ep, clean.xp, clean.sp, clean.w, xcClean);
    exchangePaths(dirty.run, dirty.ep, dirty.xp, dirty.sp, dirty.w, xcDirty);

    const std::string what = "NPK " + std::to_string(k.NPK) + " ICONTA " +
                             std::to_string(k.ICONTA) + " ICONTB " + std::to_string(k.ICONTB);
    EXPECT_TRUE(sameBits(xcDirty.Z2J0, xcClean.Z2J0)) << what;
    EXPECT_TRUE(sameBits(xcDirty.Z2J, xcClean.Z2J)) << what;
    EXPECT_EQ(dirty.w.ILOOP, clean.w.ILOOP) << what;
    EXPECT_EQ(clean.w.ILOOP, (k.NPK > 0 && k.ICONTB != 0) ? 8 : 0) << what;
    const bool termRan = k.NPK != 0 && (k.ICONTA != 0 || k.ICONTB != 0);
    if (termRan) {
      // the closed sums of the last term that ran (nobody reads them when no
      // term ran, and then they are left as they were)
      std::vector<Cplx> a, b;
      forEachSum(clean.w.sums, [&](Cplx& z) { a.push_back(z); });
      forEachSum(dirty.w.sums, [&](Cplx& z) { b.push_back(z); });
      for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(sameBits(a[i], b[i])) << what << " sum " << i;
    }
    // the clean results themselves: a nonzero current exactly when a term has
    // grid points, exact zeros otherwise
    double size = cabs(xcClean.Z2J0);
    for (int c = 1; c <= 3; ++c) size += cabs(xcClean.Z2J(c));
    if (k.NPK > 0 && (k.ICONTA != 0 || k.ICONTB != 0))
      EXPECT_GT(size, 0.0) << what;
    else
      EXPECT_EQ(size, 0.0) << what;
  }
}
