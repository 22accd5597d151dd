#pragma once
// Fermi-sea exchange terms, third stage: assembly of one term after its grid.
//
// The 22 running sums are closed into Simpson integrals, the two sums of the
// sigma.q terms are scaled by OMBAR/(2M), six flavour currents (vector and
// axial; singlet, isovector, octet) are built with the per-current form
// factors of the momentum-transfer point, and their weighted sums give the
// exchange current: time component Z2J0 (weights WGTA) and spherical spatial
// part Z2J (weights WGTB). Term A assigns the exchange current, term B adds
// to it.
#include <cstdint>

#include "common/complex.h"
#include "dravo/exchange_grid.h"
#include "dravo/exchange_pieces.h"
#include "dravo/point.h"

namespace dravo {

// Closes the running sums of a term whose grid of step SK had `points` points,
// Z being Z_k and p the pieces of the last point: every sum S becomes
// (SK/3)(S - Z P), the Simpson rule with the last point's weight brought back
// to 1 (the point k = 0 is absent). A grid without points leaves the sums as
// they are (zero): there is no last point to subtract.
void closeExchangeSums(double SK, int32_t points, Cplx Z, const ExchangePieces& p, CurrentSums& s);

// Multiplies TWOV, TWOPV, TWOV0 and TWOPV0 by r = OMBAR/(2M).
void scaleExchangeSums(double r, CurrentSums& s);

// The six flavour currents of one term, numbered as the weights:
// 1 V0V, 2 V3V, 3 V8V, 4 A0V, 5 A3V, 6 A8V; their time components likewise.
struct FlavourCurrents {
  Sph V[6];
  Cplx V0[6];
};

// Builds the six currents from the closed and scaled sums with the nucleon
// mass and isospin signs of the run, the energy transfer OMBAR of ep and, of
// xp, the per-current form factors (F1, F2, G of the singlet, isovector and
// octet currents), GA2 = 2 G of the isovector current, the momentum transfer
// q, QBAR2 = OMBAR^2 - q^2 and the pion-pole factor GPOLE.
void flavourCurrents(ExchangeRole role, const Run& run, const EPoint& ep, const XPoint& xp,
                     const CurrentSums& s, FlavourCurrents& fc);

// Z2J0 = sum of WGTA(j) times the time component of current j, in the order
// j = 4, 5, 6, 1, 2, 3; Z2J(c) = sum of WGTB(j) times component c of current
// j, in the order j = 2, 5, 3, 1, 4, 6. Term A starts from its first term
// (assigns), term B from the incoming xc (adds).
void weightCurrents(ExchangeRole role, const double WGTA[6], const double WGTB[6],
                    const FlavourCurrents& fc, ExchangeCurrent& xc);

}  // namespace dravo
