#pragma once
// The nucleon spinors at one momentum-transfer point: the lepton factors, the
// pion-pole factor, the spinor normalisation and the spin-independent vector
// product of the two nucleon momenta (once per point), and for each of the
// four spin pairs the 3j spin matrix element and the four blocks of the
// nucleon current between the upper and lower spinor components. The spin
// loop hands each pair to the exchange terms the switches select and then to
// the current assembly.
#include "dravo/angular.h"
#include "dravo/point.h"
#include "dravo/run.h"

namespace dravo {

// The four spin pairs (m, m') in loop order (-1/2,-1/2), (-1/2,+1/2),
// (+1/2,-1/2), (+1/2,+1/2), with their doubled projections, mu, DELTA and the
// spin matrix element V. V depends on the pair alone, so the table is filled
// once per run from the factorial tables.
struct SpinTable {
  SpinPair pair[4];
};
SpinTable makeSpinTable(const Factorials& fac);

// Once per x point: VLEP, AKIN, GPOLE, E_p + M, E' + M, PDOTPF, SNORM, ZCROS,
// K, CEX, G_P q0, G_P q, and the six spin sums set to 0.
void spinPrelude(const Run& run, const TPoint& tp, const EPoint& ep, XPoint& xp);

// The pair's ZCRI, ZCRF, ZSIF, ZSI, ZSF, ZVUU, ZVUD, ZVDU, ZVDD.
void spinBlocks(const XPoint& xp, const SpinPair& sp, PairWork& w);

// The exchange inputs of the x point (ZK = QSP/OMBAR, GA2 = 2 G of the
// isovector current, OMB2M = OMBAR/(2M)) and of the pair in hand (i[ZVUU,ZK],
// i[ZVDD,ZK]), formed only when an exchange term runs.
void exchangePrelude(const Run& run, const EPoint& ep, XPoint& xp);
void pairExchangeInputs(const XPoint& xp, PairWork& w);

// The exchange current of the pair: the empty-grid path (NPK = 0), term A or
// the path without A, the reset before term B and term B, as NPK, ICONTA and
// ICONTB select. Sets w.ILOOP.
void exchangePaths(const Run& run, const EPoint& ep, const XPoint& xp, const SpinPair& sp,
                   PairWork& w, ExchangeCurrent& xc);

// The four spin pairs of one x point, each closed by the current assembly
// into the spin sums of xp; w is the work of the pair in hand, and after the
// loop that of the last pair.
void spinLoop(const Run& run, const TPoint& tp, const EPoint& ep, XPoint& xp,
              const SpinTable& st, PairWork& w);

}  // namespace dravo
