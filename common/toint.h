#pragma once
#include <cmath>
#include <cstdint>

// The one conversion of a double to a 32-bit integer (counts, indices, integer
// deck items): truncation toward zero, and a NaN, an infinity or a value
// outside the 32-bit range gives the most negative 32-bit integer, as the
// x86 conversion instruction does.
inline int32_t toInt32(double x) {
  if (!(x > -2147483649.0 && x < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(x);
}
