#pragma once
// Layout texts that drive the fixed-width writer and the whole-line reader:
// parsed once into a list of items, and cached by their text.
#include <string>
#include <string_view>
#include <vector>

namespace rec {

// One item of a parsed layout text: a literal, a line break or a field code,
// repeat counts already expanded.
struct LayoutItem {
  enum Kind { Literal, Slash, A, I, F, E } kind = Literal;
  int w = 0;       // field width (I, F, E)
  int d = -1;      // decimals / significant digits (F, E); minimum digits for I (-1: none)
  std::string text;  // literal text, doubled apostrophes already undone
};
using Layout = std::vector<LayoutItem>;

// Parses a layout text such as "(2E13.6,I5.3,2E13.5,I5.3)" or "(/,' x=',e12.4)".
// Parsed layouts are cached by their text, so the returned reference stays
// valid. A text that is not a layout is a programming error (contract.h).
const Layout& parseLayout(std::string_view text);

// The parse without the cache and without the programming-error end: false
// when the text is not a layout.
bool tryParseLayout(std::string_view text, Layout& out);

}  // namespace rec
