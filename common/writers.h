#pragma once
// The two record writers as pure functions: the lines (without line ends)
// that one fixed-width or free-format statement writes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout.h"

namespace rec {

// One value handed to a writer: a 32-bit integer, a double or a fixed-length
// text (all its bytes, trailing blanks included).
struct Value {
  enum Kind { Int, Dbl, Txt } kind;
  int32_t i = 0;
  double d = 0.0;
  std::string_view s;
  Value(int v) : kind(Int), i(v) {}
  Value(double v) : kind(Dbl), d(v) {}
  Value(const std::string& v) : kind(Txt), s(v) {}
  Value(std::string_view v) : kind(Txt), s(v) {}
  Value(const char* v) : kind(Txt), s(v) {}
};

// The fixed-width writer's walk over a layout. A value of another kind than
// its field code takes is a programming error.
std::vector<std::string> formatFixed(const Layout& layout, const std::vector<Value>& values);
// The free-format writer.
std::vector<std::string> formatList(const std::vector<Value>& values);

}  // namespace rec
