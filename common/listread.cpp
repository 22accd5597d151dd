/*
 * Reads free-format number lists and fixed-length texts from a file or from text in memory. Both
 * readers see characters only through peek and get, which load a line when one is first needed.
 * readListFrom sorts the input into repeat counts, nulls and constants, readConstant turns a
 * constant into a double, and store converts it to the item's kind. After success the rest of the
 * current line is dropped, so the next read starts on a new record; after an error the source
 * stays where it stopped and items already stored keep their new values.
 */
#include "common/listread.h"

#include <cstdlib>
#include <cstring>

#include "common/toint.h"

namespace rec {

LineSource::~LineSource() { std::free(raw_); }

bool LineSource::load() {
  line_.clear();
  pos_ = 0;
  if (fromText_) {
    if (textPos_ >= text_.size()) { loaded_ = false; return false; }
    size_t end = text_.find('\n', textPos_);
    if (end == std::string::npos) {
      line_ = text_.substr(textPos_);
      textPos_ = text_.size();
      newline_ = false;
    } else {
      line_ = text_.substr(textPos_, end - textPos_);
      textPos_ = end + 1;
      newline_ = true;
    }
    loaded_ = true;
    return true;
  }
  // A null file reads as an empty one. getline may reallocate raw_, which is why the destructor
  // releases it with free.
  ssize_t got = file_ ? getline(&raw_, &rawCap_, file_) : -1;
  if (got <= 0) { loaded_ = false; return false; }
  newline_ = raw_[got - 1] == '\n';
  line_.assign(raw_, newline_ ? got - 1 : got);
  loaded_ = true;
  return true;
}

int LineSource::peek(size_t k) {
  if (!loaded_ && !load()) return kEnd;
  // Lookahead stays within the current line: line_ holds no line end, so '\n' is supplied at its
  // end and positions beyond that give kEnd, even if more lines follow.
  size_t at = pos_ + k;
  if (at < line_.size()) return static_cast<unsigned char>(line_[at]);
  if (at == line_.size() && newline_) return '\n';
  return kEnd;
}

int LineSource::get() {
  int c = peek();
  if (c == kEnd) return c;
  if (c == '\n') {
    loaded_ = false;  // the next line is loaded on demand
    pos_ = 0;
    line_.clear();
  } else {
    ++pos_;
    if (pos_ == line_.size() && !newline_) {
      // A last line without line end: nothing follows.
    }
  }
  return c;
}

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Skips the rest of the current line with its line end; true when the end of
// the file was met instead of a line end.
bool skipRestOfLine(LineSource& in) {
  while (true) {
    int c = in.get();
    if (c == '\n') return false;
    if (c == LineSource::kEnd) return true;
  }
}

// The nearest double to 0.<digits> x 10^scale, digits already cut to the
// significant ones that count.
double toDouble(bool negative, const std::string& digits, long long scale) {
  std::string text = negative ? "-0." : "0.";
  text += digits.empty() ? "0" : digits;
  text += 'e';
  text += std::to_string(scale);
  return std::strtod(text.c_str(), nullptr);
}

// A constant read from the source.
struct Constant {
  ReadStatus status = ReadStatus::Ok;
  bool null = false;
  double value = 0.0;
};

Constant readConstant(LineSource& in, bool integerItem, bool afterRepeat) {
  Constant k;
  bool negative = false;
  int c = in.peek();
  if (c == '+' || c == '-') {
    negative = c == '-';
    in.get();
  }
  std::string digits;  // significant mantissa digits (leading zeros dropped)
  long long scale = 0;  // decimal point position of 0.<digits>
  int mantissa = 0;     // digits seen, leading zeros included
  // Keeps the value as 0.<digits> x 10^scale: "12.5" gives 125 with scale 2, and "0.05" gives 5
  // with scale -1, as the zero after the point only lowers the scale.
  auto takeDigit = [&](int d, bool beforePoint) {
    ++mantissa;
    if (digits.empty() && d == '0') {
      if (!beforePoint) --scale;
      return;
    }
    if (digits.size() < 40) {
      digits.push_back(static_cast<char>(d));
      if (beforePoint) ++scale;
    } else if (beforePoint) {
      ++scale;  // a digit beyond the fortieth multiplies the value by ten
    }
  };
  while (isDigit(in.peek())) takeDigit(in.get(), true);
  if (in.peek() == '.') {
    if (integerItem) { k.status = ReadStatus::InvalidInteger; return k; }
    in.get();
    while (isDigit(in.peek())) takeDigit(in.get(), false);
  }
  if (mantissa == 0) {
    c = in.peek();
    // A blank or line end makes a null only after a repeat count, so "3* " skips three items. The
    // separator stays unread for the caller.
    if (c == ',' || c == '/' || (afterRepeat && (isBlank(c) || c == '\n'))) {
      k.null = true;
      return k;
    }
    k.status = ReadStatus::InvalidNumber;
    return k;
  }
  c = in.peek();
  bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd';
  if (letter && integerItem) { k.status = ReadStatus::InvalidInteger; return k; }
  long long exponent = 0;
  // A real may leave out the exponent letter: "1.5+3" is 1500.
  if (letter || (!integerItem && (c == '+' || c == '-'))) {
    in.get();
    bool expNegative = false;
    if (letter) {
      int s = in.peek();
      if (s == '+' || s == '-') { expNegative = s == '-'; in.get(); }
    } else {
      expNegative = c == '-';
    }
    if (!isDigit(in.peek())) { k.status = ReadStatus::ExponentField; return k; }
    int significant = 0;
    while (isDigit(in.peek())) {
      int d = in.get() - '0';
      if (significant == 0 && d == 0) continue;
      // Leading zeros are free, but a ninth significant digit is refused, which keeps the exponent
      // far from overflow.
      if (++significant >= 9) { k.status = ReadStatus::ExponentField; return k; }
      exponent = exponent * 10 + d;
    }
    if (expNegative) exponent = -exponent;
  }
  k.value = toDouble(negative, digits, scale + exponent);
  return k;
}

void store(const InItem& item, double v) {
  if (item.kind == InItem::Int)
    *static_cast<int32_t*>(item.p) = toInt32(v);
  else
    *static_cast<double*>(item.p) = v;
}

}  // namespace

ReadResult readListFrom(LineSource& in, const InItem* items, size_t count) {
  ReadResult r;
  size_t k = 0;
  while (k < count) {
    int c;
    while (isBlank(c = in.peek()) || c == '\n') in.get();
    if (c == LineSource::kEnd) { r.status = ReadStatus::EndOfFile; return r; }
    if (c == '/') { in.get(); break; }
    // The comma after a value is consumed together with that value, so one met here stands for an
    // empty item: "1,,3" leaves the second item unchanged.
    if (c == ',') { in.get(); ++k; continue; }

    // A repeat count: digits, optionally after a sign, directly followed by '*'.
    long long repeat = 1;
    bool afterRepeat = false;
    {
      // Only peeks until the '*' is confirmed, so that plain digits remain for readConstant to
      // read as the number.
      size_t off = (c == '+' || c == '-') ? 1 : 0;
      size_t nd = 0;
      while (isDigit(in.peek(off + nd))) ++nd;
      if (nd > 0 && in.peek(off + nd) == '*') {
        bool nonzero = false;
        long long count40 = 0;
        for (size_t j = 0; j < nd; ++j) {
          int d = in.peek(off + j) - '0';
          if (d != 0) nonzero = true;
          if (count40 < 1000000000LL) count40 = count40 * 10 + d;  // saturates far above any list
        }
        if (c == '-' || !nonzero || nd > 40) { r.status = ReadStatus::BadRepeat; return r; }
        for (size_t j = 0; j < off + nd + 1; ++j) in.get();
        repeat = count40;
        afterRepeat = true;
      }
    }
    // The item at k decides how the constant is parsed; further items of a repeat get the same
    // double, converted by store.
    Constant v = readConstant(in, items[k].kind == InItem::Int, afterRepeat);
    if (v.status != ReadStatus::Ok) { r.status = v.status; return r; }
    // For "2*,5" the nulls pass two items, the comma then skips a third, and 5 goes to the fourth.
    if (v.null) {
      // A null leaves its items unchanged; no separator comma is taken after it.
      k += static_cast<size_t>(repeat < static_cast<long long>(count - k) ? repeat : count - k);
      continue;
    }
    for (long long j = 0; j < repeat && k < count; ++j) store(items[k++], v.value);
    while (isBlank(in.peek())) in.get();
    if (in.peek() == ',') in.get();
  }
  r.metEnd = skipRestOfLine(in);
  return r;
}

ReadResult readLineFrom(LineSource& in, std::string& item, size_t n) {
  ReadResult r;
  item.assign(n, ' ');
  size_t taken = 0;
  while (taken < n) {
    int c = in.peek();
    if (c == '\n') break;
    // Input that ends before n characters or a line end is an EndOfFile, though item keeps what
    // was read; a final line of at least n characters succeeds with metEnd set.
    if (c == LineSource::kEnd) { r.status = ReadStatus::EndOfFile; return r; }
    item[taken++] = static_cast<char>(in.get());
  }
  r.metEnd = skipRestOfLine(in);
  return r;
}

}  // namespace rec
