#pragma once
// The nucleon current of one spin pair from the spinor blocks, the vertex
// coefficients, the pion pole and the exchange current, its addition to the
// six spin sums, and after the fourth pair the integrand of the x point from
// the spin sums and the lepton kinematics.
#include "dravo/run.h"
#include "dravo/point.h"

namespace dravo {

// The current J = (J0, Jx, Jy, Jz) of one spin pair, z along q, x in the
// plane of q and p'.
struct Current {
  Cplx J0, Jx, Jy, Jz;
};

// The pair's current, ICC < 0 replacing Jz by omega J0/q.
Current pairCurrent(const Run& run, const TPoint& tp, const EPoint& ep, const XPoint& xp,
                    const SpinPair& sp, const PairWork& w, const ExchangeCurrent& xc);

// Adds |J0|^2, 2 Re(J0 Jz*), |Jz|^2, |Jx|^2, |Jy|^2 and Im(Jx)Re(Jy) - Re(Jx)Im(Jy)
// to HW00, HW0Z, HWZZ, HWT1, HWT2 and HWTP.
void addSpinSums(const Current& J, XPoint& xp);

// pairCurrent and addSpinSums: the close of one spin pair.
void addPairCurrent(const Run& run, const TPoint& tp, const EPoint& ep, XPoint& xp,
                    const SpinPair& sp, const PairWork& w, const ExchangeCurrent& xc);

// The integrand of the x point from the six spin sums.
double integrand(const Run& run, const TPoint& tp, const XPoint& xp);

}  // namespace dravo
