#pragma once
// The two Fermi-sea exchange terms of the nucleon current, for one nucleon spin
// pair: term A (switch ICONTA), whose internal-momentum grid is built with the
// final nucleon, and term B (switch ICONTB), built with the initial nucleon.
// Each term integrates over the momentum k of a Fermi-sea nucleon
// (k = s_k, 2 s_k, ..., k_F, Simpson weights 4, 2, ..., 2 and end weight 1),
// with the pion-propagator denominators integrated over the directions of k
// in closed form, and assembles six flavour currents into the exchange current
// (Z2J0, Z2J).
//
// The stages, each in its own header: exchange_grid.h (the grid and the
// geometry of a point), exchange_pieces.h (the current pieces of a point and
// the running sums), exchange_assembly.h (closing the sums and the flavour
// currents).
//
// Hand-over from the spin loop (dravo/spinors.cpp), declared in dravo/point.h:
// the caller clears w.sums, sets w.WEIGHT = 4 and w.ILOOP as the paths
// require, and sets xp.ZK, xp.GA2, xp.OMB2M, w.ZCRUK and w.ZCRDK; then
//   exchangeTermA(run, ep, xp, sp, w, xc)  runs term A and ASSIGNS xc,
//   exchangeTermB(run, ep, xp, sp, w, xc)  runs term B and ADDS to xc.
// Each adds its grid points to w.ILOOP and leaves the closed, scaled sums in
// w.sums. Both are defined in dravo/exchange.cpp.
#include <cstdint>

#include "dravo/exchange_assembly.h"
#include "dravo/exchange_grid.h"
#include "dravo/exchange_pieces.h"
#include "dravo/point.h"

namespace dravo {

void exchangeTermA(const Run& run, const EPoint& ep, const XPoint& xp, const SpinPair& sp,
                   PairWork& w, ExchangeCurrent& xc);
void exchangeTermB(const Run& run, const EPoint& ep, const XPoint& xp, const SpinPair& sp,
                   PairWork& w, ExchangeCurrent& xc);

// The grid of one term: for every point, ILOOP + 1, the geometry, the pieces
// and their accumulation into s, then the advance w := 6 - w, k := k + s_k.
// Returns the number of points; last and lastPieces hold the values of the
// last point (untouched when there is none).
int32_t runExchangeGrid(const ExchangeTerm& t, CurrentSums& s, int32_t& ILOOP,
                        ExchangeGeometry& last, ExchangePieces& lastPieces);

// One whole term: the grid, the closing and scaling of the sums (left in
// w.sums), the flavour currents and their weighted sum into xc (term A
// assigns, term B adds).
void exchangeTerm(ExchangeRole role, const Run& run, const EPoint& ep, const XPoint& xp,
                  const SpinPair& sp, PairWork& w, ExchangeCurrent& xc);

}  // namespace dravo
