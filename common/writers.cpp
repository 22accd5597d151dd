/*
 * Turns a list of typed values into output lines and returns them without writing anything.
 * formatFixed lets the layout drive and starts it again while values remain; formatList lets the
 * values drive and breaks lines by length. Both return at least one line, which may be empty.
 */
#include "common/writers.h"

#include "common/contract.h"
#include "common/format.h"

namespace rec {

std::vector<std::string> formatFixed(const Layout& layout, const std::vector<Value>& values) {
  std::vector<std::string> lines;
  std::string line;
  size_t next = 0;
  bool hasField = false;
  // Without this flag a layout of literals alone would use up no value and the outer loop would
  // never end.
  for (const LayoutItem& it : layout)
    if (it.kind != LayoutItem::Literal && it.kind != LayoutItem::Slash) hasField = true;
  while (true) {
    for (const LayoutItem& it : layout) {
      switch (it.kind) {
        case LayoutItem::Literal: line += it.text; continue;
        case LayoutItem::Slash: lines.push_back(line); line.clear(); continue;
        default: break;
      }
      // Literals before the unfilled field are still written: two fields and three values give two
      // lines, the second stopping at its second field.
      if (next >= values.size()) {
        lines.push_back(line);
        return lines;
      }
      const Value& v = values[next++];
      switch (it.kind) {
        case LayoutItem::A:
          require(v.kind == Value::Txt, "an A field needs a text");
          line.append(v.s.data(), v.s.size());
          break;
        case LayoutItem::I:
          require(v.kind == Value::Int, "an I field needs an integer");
          line += formatI(v.i, it.w, it.d);
          break;
        case LayoutItem::F:
          require(v.kind == Value::Dbl, "an F field needs a double");
          line += formatF(v.d, it.w, it.d);
          break;
        case LayoutItem::E:
          require(v.kind == Value::Dbl, "an E field needs a double");
          line += formatE(v.d, it.w, it.d);
          break;
        default: break;
      }
    }
    lines.push_back(line);
    line.clear();
    // Four values on two fields end here after the second pass, so no empty third line follows.
    if (next >= values.size() || !hasField) return lines;
  }
}

std::vector<std::string> formatList(const std::vector<Value>& values) {
  std::vector<std::string> lines;
  std::string line;
  for (const Value& v : values) {
    switch (v.kind) {
      case Value::Int: {
        std::string t = listInt(v.i);
        // A negative integer of 5 characters has k = 3 and still joins a line of 76, where a
        // double that wide starts a new one.
        size_t k = t.size() - 1 - (v.i < 0 ? 1 : 0);  // digits of |v| only
        if (!line.empty() && line.size() + k >= 80) { lines.push_back(line); line.clear(); }
        line += t;
        break;
      }
      case Value::Dbl: {
        std::string t = listDouble(v.d);
        if (!line.empty() && line.size() + t.size() >= 80) { lines.push_back(line); line.clear(); }
        line += t;
        break;
      }
      case Value::Txt: {
        // A text is never split, however long; 70 characters plus 10 break the line, 70 plus 9 do
        // not.
        if (!line.empty() && line.size() + v.s.size() >= 80) { lines.push_back(line); line.clear(); }
        if (line.empty()) line += ' ';
        line.append(v.s.data(), v.s.size());
        break;
      }
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace rec
