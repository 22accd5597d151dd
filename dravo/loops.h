#pragma once
// dravo's three integration loops: the outgoing lepton's kinetic energy T, the
// final nucleon's total energy E' and the momentum-transfer variable x. Per T
// one line of "musigx.out" with the cross section differential in T (Simpson
// rule without, trapezoid rule with the Coulomb factor); after the last T the
// totals on standard output and in "integx.out". Warnings on channel 36.
#include <cstdint>

#include "common/grid.h"
#include "dravo/angular.h"
#include "dravo/run.h"
#include "dravo/point.h"
#include "dravo/spinors.h"

namespace dravo {

// The lepton kinematics of one kinetic energy T.
TPoint kineticEnergyPoint(const Run& run, double T);

// The range of E' for one T: the kinematic minima h_J and h_H, the upper end
// and the lower end after every selection.
struct EBounds {
  double hJ = 0.0, hH = 0.0;
  double up = 0.0, lo = 0.0;
};
EBounds finalEnergyBounds(const Run& run, const TPoint& tp);

// The nucleon momenta, energies and the |q| range of one E' point. The
// initial momentum is sqrt(E_i E_i - M M) + 1e-7, with a radicand that is
// negative by no more than a rounding of M M taken by its size, so that p stays
// finite when E_i comes out a rounding below M at the lower end of the range.
EPoint finalEnergyPoint(const Run& run, const TPoint& tp, double Ef);

// The Coulomb factor x/(exp(x) - 1), x = ((ZNUC/(-137))/(k_l/E_l)) 2pi.
double coulombFactor(double ZNUC, const TPoint& tp);

// The last kinetic energy of the grid: E_nu - m_l when T_max reaches it.
double kineticEnergyTop(const Run& run);
// Number of kinetic energies T0, T0 + DT, ... (guard fraction 13).
int32_t kineticEnergyPoints(const Run& run);

// The integrals over E' of one T from the x integrals of its computed points:
// Simpson weights 2, 4, 2, ... over the computed points in order (a point
// without a |q| range is not added and does not advance the weight).
struct EIntegral {
  grid::SimpsonTrapezoid S, T;  // sums of S_x and of T_x over the computed points
  void add(double Sx, double Tx);
  // ((sum w S - S_first - S_last) h)/3, and 0 without computed points
  double simpson(double h) const;
  // (sum T - (T_first + T_last) 0.5) h, and 0 without computed points
  double trapezoid(double h) const;
};

// What the innermost level needs beyond the run and the points: the spin-pair
// table, the x-point record and the work of the spin pair in hand.
struct LoopWork {
  SpinTable spins;
  XPoint xp;
  PairWork pair;  // after the loops: the last pair's, with its ILOOP
};

// Simpson and trapezoid integrals over the x grid of one E' point (both 0
// when the grid has no point).
struct XIntegral {
  double S = 0.0, T = 0.0;
};
XIntegral xIntegral(const Run& run, const TPoint& tp, const EPoint& ep, LoopWork& work);

// The totals of the run.
struct Totals {
  double sigS = 0.0, sigT = 0.0;  // trapezoid rule over T, 1e-42 cm^2
  int32_t ILOOP = 0;              // counter left by the last evaluated spin pair
};

// The kinetic-energy loop with its E' and x loops; writes "musigx.out" and
// the channel-36 warnings.
Totals kineticEnergyLoop(const Run& run, LoopWork& work);

// "res=", "integx.out" with the folded values, and " ILOOP=".
void writeTotals(const Run& run, const Totals& tot);

// The whole computation after the set-up: the spin table from the factorial
// tables, the loops and the totals (the report channels are closed
// afterwards).
void runLoops(const Run& run, const Factorials& fac);

}  // namespace dravo
