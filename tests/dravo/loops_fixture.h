#pragma once
// Run constants and points of the loop tests: a muon neutrino of 1 GeV on
// carbon-12 (k_F = 221 MeV, E_s = 25 MeV, neutron target), charged-current
// couplings (vector isovector 2, axial isovector -2: F1 = 1, F2 = 3.706,
// G_A = 1.26 times the fall-offs), formed by the set-up's own runConstants.
#include <cmath>
#include <cstdint>

#include "dravo/angular.h"
#include "dravo/currents.h"
#include "dravo/loops.h"
#include "dravo/point.h"
#include "dravo/run.h"
#include "dravo/setup.h"
#include "dravo/spinors.h"
#include "dravo/vertex.h"

namespace loops_test {

using namespace dravo;

// The deck of the loop tests, in MeV as read.
inline Deck standardDeck() {
  Deck d;
  d.ZNUC = 6.0;
  d.AXMASS = 1030.0;
  d.FACMIN = 1.0;
  d.IFF = 0;
  d.IFLAG = 1;
  d.INUC = 2;
  d.SNU = 1.0;
  d.TLMIN = 0.0;  // raised to 1e-6 fm^-1
  d.TLMAX = 1000.0;
  d.DTL = 100.0;
  d.PBSEL = -1.0;
  d.PFERMI = 221.0;
  d.XMLEP = 105.658;
  d.ENU = 1000.0;
  d.ESHIFT = 25.0;
  d.DXQ = 0.02;
  d.DEFLUX = 10.0;
  d.NEF = 4;
  d.ICC = 2;
  d.IOMBAR = 1;
  d.CPLT = {{0.0, 2.0, 0.0}, {0.0, -2.0, 0.0}};
  d.CPLS = d.CPLT;
  return d;
}

inline Run standardRun() { return runConstants(standardDeck()); }

// The loops' work with the spin table of the run.
inline LoopWork loopWork() {
  LoopWork w;
  w.spins = makeSpinTable(consea());
  return w;
}

// One point of each level, built by the stages themselves: T, an E' at the
// fraction fe of its range, x at the fraction fx of its grid range.
struct Chain {
  Run run;
  TPoint tp;
  EBounds eb;
  EPoint ep;
  XGrid xg;
  XPoint xp;
  SpinTable st;
  PairWork w;

  Chain(const Run& r, double TMeV, double fe, double fx) : run(r) {
    st = makeSpinTable(consea());
    tp = kineticEnergyPoint(run, TMeV / 197.33);
    eb = finalEnergyBounds(run, tp);
    ep = finalEnergyPoint(run, tp, eb.lo + fe * (eb.up - eb.lo));
    xg = xGrid(run, tp, ep);
    point(fx);
  }
  // The per-point stages at x = x_lo + fx (x_hi - x_lo), up to the prelude.
  void point(double fx) {
    pointKinematics(run, tp, ep, xg.xlo + fx * (xg.xhi - xg.xlo), xp);
    vertexFormFactors(run, xp);
    spinPrelude(run, tp, ep, xp);
  }
};

}  // namespace loops_test
