#pragma once
// Angular-momentum routines: the Wigner 3j symbol by Racah's closed formula,
// evaluated through a table of ln(n!) so that no large factorial is formed.
// Every angular-momentum argument is doubled (2j, 2m): 1/2 is passed as 1.
//
// The factorial tables are a value: consea builds them once and the caller
// hands them to every routine here.
#include <cstdint>

namespace dravo {

// The factorial tables: eact slot n (1-350) holds ln(n!); dbfc slot n
// (1-250) holds 1*3*5*...*(2*ceil(n/2) - 1), slots 251-350 stay 0.
struct Factorials {
  double eact[350] = {};
  double dbfc[350] = {};
};

// Fills both tables.
Factorials consea();

// ln(n!) for 0 <= n <= 350 (0 for n = 0).
double ea(const Factorials& f, int32_t n);
// Slot n (1..350) of dbfc.
double dbeac(const Factorials& f, int32_t n);
// ln of the triangle coefficient Delta(a/2, b/2, c/2) of doubled arguments;
// 0 when a + b + c < 0.
double eelta(const Factorials& f, int32_t a, int32_t b, int32_t c);

// The doubled arguments of a 3j symbol (j1 j2 j3; m1 m2 m3).
struct ThreeJ {
  int32_t j1 = 0, j2 = 0, j3 = 0;
  int32_t m1 = 0, m2 = 0, m3 = 0;
};
// The 3j symbol; exactly 0 when a selection rule fails.
double sex3j(const Factorials& f, const ThreeJ& s);

}  // namespace dravo
