// The constants written as expressions give exactly the bits of the decimal
// values the programs were checked with (every output byte depends on them).
#include "common/constants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

uint64_t bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

TEST(Constants, ExpressionsKeepTheBitsOfTheDecimalValues) {
  struct Case {
    const char* name;
    double value, decimal;
  };
  const Case cases[] = {
      {"938.3/197.33", phys::kProtonMass, 4.754978969239345},
      {"939.6/197.33", phys::kNeutronMass, 4.761566918360107},
      {"(137/197.33)^2", phys::XMPI2, 0.4820087282435328},
      {"1/137.04f^2", phys::kAlpha2, 5.324825041090917e-05},
      {"938/197.33", phys::kPelmoraProtonMassMeV / phys::HBARC, 4.753458673288399},
      {"939/197.33", phys::kPelmoraNeutronMassMeV / phys::HBARC, 4.758526326458217},
  };
  for (const Case& c : cases) EXPECT_EQ(bits(c.value), bits(c.decimal)) << c.name;
}

}  // namespace
