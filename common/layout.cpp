/*
 * Turns a layout text into a flat list of items in a single left-to-right pass. The parser throws
 * on the first malformed character, tryParseLayout turns that into false, and parseLayout adds a
 * cache that lives as long as the program and treats failure as a broken requirement.
 */
#include "common/layout.h"

#include <map>
#include <memory>

#include "common/contract.h"

namespace rec {

namespace {

LayoutItem itemOf(LayoutItem::Kind kind) {
  LayoutItem it;
  it.kind = kind;
  return it;
}

// The parse proper; a malformed text throws Malformed, caught at the edge of
// tryParseLayout so that nothing leaves the record layer.
struct Malformed {};

Layout parseLayoutText(std::string_view text) {
  Layout out;
  size_t i = 0, n = text.size();
  auto fail = [&]() -> void { throw Malformed{}; };
  auto skipBlanks = [&]() {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  auto number = [&]() -> int {
    int v = 0;
    bool any = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
      v = v * 10 + (text[i] - '0');
      ++i;
      any = true;
    }
    if (!any) fail();
    return v;
  };
  skipBlanks();
  if (i >= n || text[i] != '(') fail();
  ++i;
  while (true) {
    skipBlanks();
    if (i >= n) fail();
    char ch = text[i];
    if (ch == ')') break;
    // Commas are merely skipped, so they may be missing or doubled between items.
    if (ch == ',') { ++i; continue; }
    if (ch == '/') { out.push_back(itemOf(LayoutItem::Slash)); ++i; continue; }
    if (ch == '\'') {
      ++i;
      std::string lit;
      while (true) {
        if (i >= n) fail();
        if (text[i] == '\'') {
          // Two apostrophes in a row stand for one inside the literal: 'don''t' gives don't. A
          // single one ends it.
          if (i + 1 < n && text[i + 1] == '\'') { lit.push_back('\''); i += 2; continue; }
          ++i;
          break;
        }
        lit.push_back(text[i++]);
      }
      LayoutItem it = itemOf(LayoutItem::Literal);
      it.text = lit;
      out.push_back(it);
      continue;
    }
    // The count belongs to the one field code after it: 2E13.6 appends two equal E items, and a
    // count of 0 appends none.
    int repeat = 1;
    if (ch >= '0' && ch <= '9') repeat = number();
    skipBlanks();
    if (i >= n) fail();
    char code = static_cast<char>(text[i] & ~0x20);  // either case
    ++i;
    LayoutItem it = itemOf(LayoutItem::A);
    switch (code) {
      case 'A': it.kind = LayoutItem::A; break;
      // Without a point d stays -1, which tells I5 apart from I5.0.
      case 'I': it.kind = LayoutItem::I; it.w = number();
        if (i < n && text[i] == '.') { ++i; it.d = number(); }
        break;
      case 'F': it.kind = LayoutItem::F; it.w = number();
        if (i >= n || text[i] != '.') fail();
        ++i; it.d = number(); break;
      case 'E': it.kind = LayoutItem::E; it.w = number();
        if (i >= n || text[i] != '.') fail();
        ++i; it.d = number(); break;
      default: fail();
    }
    for (int r = 0; r < repeat; ++r) out.push_back(it);
  }
  return out;
}

}  // namespace

bool tryParseLayout(std::string_view text, Layout& out) {
  try {
    // The assignment happens after a complete parse, so a malformed text leaves out as it was.
    out = parseLayoutText(text);
    return true;
  } catch (const Malformed&) {
    return false;
  }
}

const Layout& parseLayout(std::string_view text) {
  // The transparent comparator lets find take the string_view without building a string for each
  // lookup.
  static std::map<std::string, std::unique_ptr<Layout>, std::less<>> cache;
  auto found = cache.find(text);
  if (found != cache.end()) return *found->second;
  auto parsed = std::make_unique<Layout>();
  require(tryParseLayout(text, *parsed), "malformed layout text");
  // Taken before the move: the map receives the pointer while the Layout itself stays at its
  // address, so this reference and those handed out earlier hold as the cache grows.
  const Layout& ref = *parsed;
  cache.emplace(std::string(text), std::move(parsed));
  return ref;
}

}  // namespace rec
