#include "dravo/angular.h"

#include <cmath>
#include <cstdlib>

namespace dravo {

namespace {

int32_t iabs(int32_t v) { return v < 0 ? -v : v; }

// (-1)^n as a double.
double sign(int32_t n) { return n % 2 == 0 ? 1.0 : -1.0; }

}  // namespace

Factorials consea() {
  Factorials f;
  // ln(n!) as running sums of ln(n), each partial sum held as a double.
  double s = 0;
  for (int32_t n = 1; n <= 350; ++n) {
    s = std::log(static_cast<double>(n)) + s;
    f.eact[n - 1] = s;
  }
  // 1*3*5*...*(2*ceil(n/2) - 1): n!! for odd n, (n - 1)!! for even n.
  for (int32_t n = 1; n <= 250; ++n) {
    double r = 1;
    const int32_t top = 2 * ((n + 1) / 2) - 1;
    for (int32_t c = 1; c <= top; c += 2) r = r * c;
    f.dbfc[n - 1] = r;
  }
  return f;
}

double ea(const Factorials& f, int32_t n) {
  if (n == 0) return 0;
  return f.eact[n - 1];
}

double dbeac(const Factorials& f, int32_t n) { return f.dbfc[n - 1]; }

double eelta(const Factorials& f, int32_t a, int32_t b, int32_t c) {
  if (a + b + c < 0) return 0;
  double L = ea(f, (a + b - c) / 2);
  L = ea(f, (b + c - a) / 2) + L;
  L = ea(f, (c + a - b) / 2) + L;
  return L - ea(f, (a + b + c) / 2 + 1);
}

double sex3j(const Factorials& f, const ThreeJ& s) {
  const int32_t j1 = s.j1, j2 = s.j2, j3 = s.j3, m1 = s.m1, m2 = s.m2, m3 = s.m3;
  // Selection rules, in this order.
  if (m1 + m2 + m3 != 0) return 0;
  if (!(iabs(j1 - j2) <= j3)) return 0;
  if (!(j1 + j2 >= j3)) return 0;
  if (!(iabs(m1) <= j1)) return 0;
  if (!(iabs(m2) <= j2)) return 0;
  if (!(iabs(m3) <= j3)) return 0;

  // ln of the six factorials under the square root.
  double S = ea(f, (j1 + m1) / 2);
  S = ea(f, (j2 + m2) / 2) + S;
  S = ea(f, (j2 - m2) / 2) + S;
  S = ea(f, (j3 + m3) / 2) + S;
  S = ea(f, (j3 - m3) / 2) + S;
  S = ea(f, (j1 - m1) / 2) + S;

  const double h = 0.5 * eelta(f, j1, j2, j3);
  const double p = sign(iabs(j1 - j2 - m3) / 2);

  int32_t kmin = 0;
  if (j2 - j3 - m1 > kmin) kmin = j2 - j3 - m1;
  if (j1 - j3 + m2 > kmin) kmin = j1 - j3 + m2;
  kmin = kmin / 2;
  int32_t kmax = j1 + j2 - j3;
  if (j1 - m1 < kmax) kmax = j1 - m1;
  if (j2 + m2 < kmax) kmax = j2 + m2;
  kmax = kmax / 2;

  // Racah's sum, from the top term down.
  double sum = 0;
  for (int32_t k = kmax; k >= kmin; --k) {
    double T = ea(f, k);
    T = ea(f, (j3 - j2 + m1) / 2 + k) + T;
    T = ea(f, (j3 - j1 - m2) / 2 + k) + T;
    T = ea(f, (j1 + j2 - j3) / 2 - k) + T;
    T = ea(f, (j1 - m1) / 2 - k) + T;
    T = ea(f, (j2 + m2) / 2 - k) + T;
    sum = sum + std::exp(0.5 * S - T) * sign(k);
  }
  return std::exp(h) * (p * sum);
}

}  // namespace dravo
