#pragma once
// Run constants and points of the loop tests: a muon neutrino of 1 GeV on
// carbon-12 (k_F = 221 MeV, E_s = 25 MeV, neutron target), charged-current
// couplings (vector isovector 2, axial isovector -2: F1 = 1, F2 = 3.706,
// G_A = 1.26 times the fall-offs), the internal units of the set-up.
#include <cmath>
#include <cstdint>

#include "dravo/angular.h"
#include "dravo/blocks.h"
#include "dravo/currents.h"
#include "dravo/loops.h"
#include "dravo/point.h"
#include "dravo/spinors.h"
#include "dravo/vertex.h"

namespace loops_test {

using namespace dravo;

inline Run standardRun() {
  Run r;
  r.M = kNeutronMass;
  r.PI = std::acos(-1.0);
  r.ML = 105.658 / 197.33;
  r.ML2 = r.ML * r.ML;
  r.ENU = 1000.0 / 197.33;
  r.ENU2 = r.ENU * r.ENU;
  r.ES = 25.0 / 197.33;
  r.KF = 221.0 / 197.33;
  r.KF2 = r.KF * r.KF;
  r.EF = std::sqrt(r.M * r.M + r.KF2);
  r.T0 = 1e-6;
  r.DT = 100.0 / 197.33;
  r.TMAX = 1000.0 / 197.33;
  r.NF = (0.75 / r.PI) / (r.KF * r.KF2);
  r.ZNUC = 6.0;
  r.FACMIN = 1.0;
  r.PBSEL = -1.0;
  r.NEF = 4;
  r.IOMBAR = 1;
  r.DF = 10.0 / 197.33;
  r.DXQ = 0.02;
  r.IDIP = 1;
  r.IFF = 0;
  r.INUC = 2;
  r.IFLAG = 1;
  r.ICC = 2;
  r.IDEBUG = 0;
  const double cpl[6] = {0.0, 2.0, 0.0, 0.0, -2.0, 0.0};
  for (int j = 0; j < 6; ++j) r.CPLT[j] = r.CPLS[j] = cpl[j];
  r.SNU = 1.0;
  r.T3 = -0.5;
  r.TAU3 = -1.0;
  return r;
}

inline void setAxialMass(Blocks& b) { b.ffactors.slot[9] = 1030.0; }

// One point of each level, built by the stages themselves: T, an E' at the
// fraction fe of its range, x at the fraction fx of its grid range.
struct Chain {
  Run run;
  Blocks blocks;
  TPoint tp;
  EBounds eb;
  EPoint ep;
  XGrid xg;
  XPoint xp;
  SpinTable st;
  ExchangeRun ex;

  Chain(const Run& r, double TMeV, double fe, double fx) : run(r) {
    consea();
    setAxialMass(blocks);
    makeSpinTable(st);
    ex = exchangeRun(run);
    tp = kineticEnergyPoint(run, TMeV / 197.33);
    eb = finalEnergyBounds(run, tp);
    ep = finalEnergyPoint(run, tp, eb.lo + fe * (eb.up - eb.lo));
    xg = xGrid(run, tp, ep);
    point(fx);
  }
  // The per-point stages at x = x_lo + fx (x_hi - x_lo), up to the prelude.
  void point(double fx) {
    pointKinematics(run, tp, ep, xg.xlo + fx * (xg.xhi - xg.xlo), xp);
    vertexFormFactors(run, blocks.ffactors, xp);
    spinPrelude(run, tp, ep, xp);
  }
};

}  // namespace loops_test
