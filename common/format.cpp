#include "common/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace rec {

namespace {

std::string stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

std::string rightJustify(const std::string& s, int w) {
  // This test must come first: w - s.size() is unsigned and would wrap to a huge length for a text
  // wider than the field.
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(w - s.size(), ' ') + s;
}

// Decimal digits and exponent of |v| rounded to n significant digits:
// v = 0.D1D2...Dn x 10^X with D1 != 0 (correctly rounded by the C library).
void significantDigits(double v, int n, std::string& digits, int& X) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", n - 1, v);
  // buf is "D.DDDDe+XX"
  digits.clear();
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  // p rests on the 'e', so atoi reads the signed exponent. One is added because the point moves in
  // front of the first digit: 9.996 with n = 3 prints as 1.00e+01 and gives digits 100 and X = 2,
  // the rounding carry included.
  X = std::atoi(p + 1) + 1;
}

}  // namespace

std::string formatI(int32_t v, int w, int m) {
  // |v| as an unsigned magnitude so that the most negative integer works too.
  uint32_t mag = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  std::string digits = std::to_string(mag);
  if (m >= 0) {
    // Zeros are added before the sign, which therefore does not count towards m: -7 with w = 5 and
    // m = 3 gives " -007".
    if (static_cast<int>(digits.size()) < m) digits.insert(0, m - digits.size(), '0');
  }
  std::string s = (v < 0 ? "-" : "") + digits;
  return rightJustify(s, w);
}

std::string formatF(double v, int w, int d) {
  bool neg = std::signbit(v) && !std::isnan(v) && v != 0.0;
  if (std::isnan(v)) return rightJustify("nan", w);
  if (std::isinf(v)) return rightJustify(neg ? "-inf" : "inf", w);
  double a = std::fabs(v);
  std::vector<char> buf(400 + d);
  std::snprintf(buf.data(), buf.size(), "%#.*f", d, a);  // the point even when d = 0
  std::string s = buf.data();
  if (neg && s.find_first_not_of("0.") == std::string::npos) neg = false;  // never a negative zero
  int n = static_cast<int>(s.size()) + (neg ? 1 : 0);
  if (n <= w) return std::string(w - n, ' ') + (neg ? "-" : "") + s;
  // One column short, the zero before the point is given up instead of the whole field: -0.5 with
  // w = 3 and d = 1 becomes "-.5".
  if (n == w + 1 && s[0] == '0') return (neg ? "-" : "") + s.substr(1);
  return stars(w);
}

std::string formatE(double v, int w, int d) {
  bool neg = v < 0;  // negative zero and NaN have no sign
  // The point, d digits, the letter E, the exponent sign and two digits, and
  // one column more for a minus sign.
  int c = d + 5 + (neg ? 1 : 0);
  if (w < c) return stars(w);
  if (std::isnan(v)) return rightJustify("NAN", w);
  if (std::isinf(v)) return rightJustify(neg ? "-INF" : "INF", w);
  std::string digits;
  int X = 0;
  if (v == 0.0)
    digits.assign(d, '0');
  else
    significantDigits(std::fabs(v), d, digits, X);
  int ax = X < 0 ? -X : X;
  char eb[16];
  if (ax <= 99)
    std::snprintf(eb, sizeof eb, "E%c%02d", X < 0 ? '-' : '+', ax);
  else  // three exponent digits take the place of the letter
    std::snprintf(eb, sizeof eb, "%c%03d", X < 0 ? '-' : '+', ax);
  std::string field;
  // Spare columns go first to a zero before the point, then to blanks. For 1250 with w = 12 and d
  // = 4, c is 9, so two blanks, the zero, ".1250" and "E+04" fill the field; with w equal to c the
  // text starts at the sign or the point.
  if (w > c) field.assign(w - c - 1, ' ');
  if (neg) field += '-';
  if (w > c) field += '0';
  field += '.';
  field += digits;
  field += eb;
  return field;
}

std::string listInt(int32_t v) {
  uint32_t mag = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  return std::string(" ") + (v < 0 ? "-" : "") + std::to_string(mag);
}

std::string listDouble(double v) {
  std::string t = " ";
  bool nan = std::isnan(v);
  t += (!nan && std::signbit(v) && v != 0.0) ? "-" : " ";
  if (nan) return t + "NAN";
  if (std::isinf(v)) return t + "INF";
  if (v == 0.0) return t + "0.";
  double a = std::fabs(v);
  std::string digits;
  int X = 0;
  significantDigits(a, 9, digits, X);
  --X;  // m x 10^X with 1 <= m < 10
  std::string body;
  // X comes from the rounded digits, so 999999999.7 counts as 10^9 and prints as "1.E+09", whereas
  // 0.0001 has X = -4 and stays in plain notation.
  if (X < -4 || X >= 9) {
    std::string frac = digits.substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    char eb[16];
    int ax = X < 0 ? -X : X;
    std::snprintf(eb, sizeof eb, "E%c%02d", X < 0 ? '-' : '+', ax);
    body = digits.substr(0, 1) + "." + frac + eb;
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", 8 - X, a);
    body = buf;
    // The point has to be present before zeros are trimmed, since it is what stops the loop;
    // without it 200000000 would shrink to 2.
    if (body.find('.') == std::string::npos) body += ".";
    while (body.back() == '0') body.pop_back();
  }
  return t + body;
}

}  // namespace rec
