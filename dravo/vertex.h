#pragma once
// The momentum-transfer grid of one final-nucleon energy point, and at each of
// its points the lepton kinematics, the nucleon geometry in the frame whose z
// axis is q, and the nucleon vertex: the form factors of the time and of the
// space components of the current, the option override and the vertex
// coefficients of the current operator chosen by |ICC|.
#include <cstdint>

#include "common/grid.h"
#include "dravo/run.h"
#include "dravo/point.h"

namespace dravo {

// The grid over x = |q|/(E_nu k_l) between the limits of q, with the cosines
// of the lepton angle clipped to [-1, 1] and pulled in by 0.999999.
struct XGrid {
  double clo = 0.0, chi = 0.0;  // cosine limits
  double xlo = 0.0, xhi = 0.0;  // x limits
  grid::Grid g;                 // requested step DXQ, guard fraction 3
};
XGrid xGrid(const Run& run, const TPoint& tp, const EPoint& ep);

// Lepton kinematics and nucleon geometry at the grid value x.
void pointKinematics(const Run& run, const TPoint& tp, const EPoint& ep, double x,
                     XPoint& xp);

// The three vertex coefficients, (p+p'), gamma and sigma q, for |ICC| from
// FFF = (F1, F2/(2M), F1 + F2). Any |ICC| other than 1 and 2 gives zeros.
void vertexCoefficients(int32_t ICC, const double FFF[3], double VC[3]);

// The time and the space form-factor calls with their overrides and vertex
// coefficients; with IDEBUG = 1 the point's block of "formf.out". The
// per-current form factors of the space call go to xp.currents for the
// exchange terms.
void vertexFormFactors(const Run& run, XPoint& xp);

}  // namespace dravo
