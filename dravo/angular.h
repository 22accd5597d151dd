#pragma once
// Angular-momentum routines: the Wigner 3j symbol by Racah's closed formula,
// evaluated through a table of ln(n!) so that no large factorial is formed.
// Every angular-momentum argument is doubled (2j, 2m): 1/2 is passed as 1.
//
// The routines own the two factorial tables; consea fills them once, before
// any other routine here is used.
#include <cstdint>

#include "dravo/blocks.h"

namespace dravo {

// Fills eact (ln n!, n = 1..350) and dbfc (odd double factorials, 250 slots).
void consea();
// The tables as consea left them.
const eact& eactBlock();
const dbfc& dbfcBlock();

// ln(n!) for 0 <= n <= 350 (0 for n = 0).
double ea(const int32_t& n);
// Slot n (1..350) of dbfc.
double dbeac(const int32_t& n);
// ln of the triangle coefficient Delta(a/2, b/2, c/2) of doubled arguments;
// 0 when a + b + c < 0.
double eelta(const int32_t& a, const int32_t& b, const int32_t& c);
// The 3j symbol (j1 j2 j3; m1 m2 m3) from doubled arguments; exactly 0 when a
// selection rule fails.
double sex3j(const int32_t& j1, const int32_t& j2, const int32_t& j3, const int32_t& m1,
             const int32_t& m2, const int32_t& m3);

}  // namespace dravo
