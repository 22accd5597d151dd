// Time per internal-momentum point of the two exchange terms, through the
// spin loop's own exchangePaths (term A, then term B, for four spin pairs of
// one momentum-transfer point, repeated).
//
//   dravo_exchange_bench [NPK [repetitions]]     defaults 100 and 20000
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "dravo/exchange.h"
#include "dravo/spinors.h"
#include "exchange_fixture.h"

int main(int argc, char** argv) {
  using namespace dravo;
  const int32_t npk = argc > 1 ? std::atoi(argv[1]) : 100;
  const long reps = argc > 2 ? std::atol(argv[2]) : 20000;
  if (npk < 2 || npk % 2 != 0 || reps < 1) {
    std::fprintf(stderr, "usage: dravo_exchange_bench [NPK (even, >= 2) [repetitions]]\n");
    return 2;
  }
  // Four spin pairs with different blocks at one quasi-elastic point.
  dravo_test::ExchangeFixture pairs[4];
  for (int n = 0; n < 4; ++n) {
    pairs[n] = dravo_test::makeFixture(npk, 100 + n);
    pairs[n].sp.DELTA = (n == 0 || n == 3) ? 1.0 : 0.0;
  }
  double sink = 0.0;
  long points = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (long r = 0; r < reps; ++r) {
    for (dravo_test::ExchangeFixture& f : pairs) {
      ExchangeCurrent xc;
      exchangePaths(f.run, f.ep, f.xp, f.sp, f.w, xc);
      // ILOOP counts term B's points; term A walks the same grid
      points += 2 * f.w.ILOOP;
      sink += xc.Z2J0.re + xc.Z2J(2).im;
    }
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("NPK %d, %ld repetitions of 4 spin pairs x 2 terms\n", npk, reps);
  std::printf("internal-momentum points: %ld in %.3f s\n", points, secs);
  std::printf("time per point: %.1f ns (assembly of each term included)\n", 1e9 * secs / points);
  std::printf("points per second: %.3g\n", points / secs);
  std::printf("(checksum %.17g)\n", sink);
  return 0;
}
