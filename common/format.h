#pragma once
// Field formatters of the record writers, and the layout texts that drive the
// fixed-width writer. Pure functions: no channel, no file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Field codes on output.
std::string formatI(int32_t v, int w, int m = -1);  // Iw (m < 0) and Iw.m
std::string formatF(double v, int w, int d);        // Fw.d
std::string formatE(double v, int w, int d);        // Ew.d

// Items of the free-format writer, each with its leading blank.
std::string listInt(int32_t v);     // " 42", " -7"
std::string listDouble(double v);   // "  100.", " -3.2", "  1.E-05"

// A parsed layout text: literals, line breaks and field codes, repeat counts
// already expanded.
struct LayoutItem {
  enum Kind { Literal, Slash, A, I, F, E } kind = Literal;
  int w = 0;       // field width (I, F, E)
  int d = -1;      // decimals / significant digits (F, E); minimum digits for I (-1: none)
  std::string text;  // literal text, doubled apostrophes already undone
};
using Layout = std::vector<LayoutItem>;

// Parses a layout text such as "(2E13.6,I5.3,2E13.5,I5.3)" or "(/,' x=',e12.4)".
// Parsed layouts are cached by their text, so the returned reference stays valid.
const Layout& parseLayout(std::string_view text);

// The fixed-width writer's walk over a layout: the lines (without line ends)
// that one statement writes.
std::vector<std::string> formatFixed(const Layout& layout, const std::vector<Value>& values);
// The free-format writer: the lines that one statement writes.
std::vector<std::string> formatList(const std::vector<Value>& values);

}  // namespace rec
