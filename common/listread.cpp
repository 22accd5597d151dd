#include "common/listread.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/toint.h"

namespace rec {

namespace {
constexpr size_t kReadBuffer = 64 * 1024;
}  // namespace

LineSource::LineSource(int fd) : fd_(fd), buffer_(kReadBuffer) {}

LineSource::LineSource(std::string text) : text_(std::move(text)) {
  data_ = text_.data();
  len_ = text_.size();
  ended_ = true;  // nothing follows the text
}

int LineSource::peekSlow() {
  if (ended_) return kEnd;
  pos_ = 0;
  len_ = 0;
  while (true) {
    ssize_t got = read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      data_ = buffer_.data();
      len_ = static_cast<size_t>(got);
      return static_cast<unsigned char>(data_[0]);
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = errno;
    ended_ = true;  // a pipe that reached its end stays ended, like a file
    return kEnd;
  }
}

bool LineSource::skipLine() {
  while (peek() != kEnd) {
    const void* nl = std::memchr(data_ + pos_, '\n', len_ - pos_);
    if (nl) {
      pos_ = static_cast<size_t>(static_cast<const char*>(nl) - data_) + 1;
      return false;
    }
    pos_ = len_;
  }
  return true;
}

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The nearest double to 0.<digits> x 10^scale, digits already cut to the
// significant ones that count.
double toDouble(bool negative, const std::string& digits, long long scale) {
  std::string text = negative ? "-0." : "0.";
  text += digits.empty() ? "0" : digits;
  text += 'e';
  text += std::to_string(scale);
  return std::strtod(text.c_str(), nullptr);
}

// The digits of a constant's mantissa as they are read: the first 40
// significant digits are kept, a further digit before the point multiplies the
// value by ten, a further digit after it is ignored.
struct Mantissa {
  std::string digits;   // significant digits (leading zeros dropped)
  long long scale = 0;  // decimal point position of 0.<digits>
  int count = 0;        // digits seen, leading zeros included
  void take(int d, bool beforePoint) {
    ++count;
    if (digits.empty() && d == '0') {
      if (!beforePoint) --scale;
      return;
    }
    if (digits.size() < 40) {
      digits.push_back(static_cast<char>(d));
      if (beforePoint) ++scale;
    } else if (beforePoint) {
      ++scale;
    }
  }
};

// The start of a value: an optional sign and the digits before any point.
// Followed directly by "*" it is a repeat count, otherwise the start of the
// constant.
struct Lead {
  int sign = 0;  // '+', '-' or 0
  Mantissa m;
  bool nonzero = false;
  long long count = 0;  // the digits as a count, saturated far above any list
};

Lead readLead(LineSource& in) {
  Lead lead;
  int c = in.peek();
  if (c == '+' || c == '-') {
    lead.sign = c;
    in.get();
  }
  while (isDigit(in.peek())) {
    int d = in.get();
    lead.m.take(d, true);
    if (d != '0') lead.nonzero = true;
    if (lead.count < 1000000000LL) lead.count = lead.count * 10 + (d - '0');
  }
  return lead;
}

// A constant read from the source.
struct Constant {
  ReadStatus status = ReadStatus::Ok;
  bool null = false;
  double value = 0.0;
};

// The rest of a constant after its lead: the point and its digits, the
// exponent. The exponent is a letter (E, e, D, d) with an optional sign, or a
// sign directly after the digits, for an integer item as for a double.
Constant finishConstant(LineSource& in, Lead& lead, bool integerItem, bool afterRepeat) {
  Constant k;
  Mantissa& m = lead.m;
  if (in.peek() == '.') {
    if (integerItem) { k.status = ReadStatus::InvalidInteger; return k; }
    in.get();
    while (isDigit(in.peek())) m.take(in.get(), false);
  }
  int c = in.peek();
  if (m.count == 0) {
    if (c == ',' || c == '/' || (afterRepeat && (isBlank(c) || c == '\n'))) {
      k.null = true;
      return k;
    }
    k.status = ReadStatus::InvalidNumber;
    return k;
  }
  bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd';
  if (letter && integerItem) { k.status = ReadStatus::InvalidInteger; return k; }
  long long exponent = 0;
  if (letter || c == '+' || c == '-') {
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
      if (++significant >= 9) { k.status = ReadStatus::ExponentField; return k; }
      exponent = exponent * 10 + d;
    }
    if (expNegative) exponent = -exponent;
  }
  k.value = toDouble(lead.sign == '-', m.digits, m.scale + exponent);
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
    if (c == ',') { in.get(); ++k; continue; }

    // A repeat count: digits, optionally after a plus sign, directly followed by '*'.
    long long repeat = 1;
    bool afterRepeat = false;
    Lead lead = readLead(in);
    if (lead.m.count > 0 && in.peek() == '*') {
      if (lead.sign == '-' || !lead.nonzero || lead.m.count > 40) {
        r.status = ReadStatus::BadRepeat;
        return r;
      }
      in.get();
      repeat = lead.count;
      afterRepeat = true;
      lead = readLead(in);
    }
    Constant v = finishConstant(in, lead, items[k].kind == InItem::Int, afterRepeat);
    if (v.status != ReadStatus::Ok) { r.status = v.status; return r; }
    if (v.null) {
      // A null leaves its items unchanged; no separator comma is taken after it.
      k += static_cast<size_t>(repeat < static_cast<long long>(count - k) ? repeat : count - k);
      continue;
    }
    for (long long j = 0; j < repeat && k < count; ++j) store(items[k++], v.value);
    while (isBlank(in.peek())) in.get();
    if (in.peek() == ',') in.get();
  }
  r.metEnd = in.skipLine();
  return r;
}

ReadResult readLineFrom(LineSource& in, std::string& item, size_t n) {
  ReadResult r;
  item.assign(n, ' ');
  size_t taken = 0;
  while (taken < n) {
    int c = in.peek();
    if (c == '\n') break;
    if (c == LineSource::kEnd) { r.status = ReadStatus::EndOfFile; return r; }
    item[taken++] = static_cast<char>(in.get());
  }
  r.metEnd = in.skipLine();
  return r;
}

}  // namespace rec
