#pragma once
// The records that dravo's innermost integration shares between its stages:
// per final-nucleon energy point (EPoint), per momentum-transfer grid point
// (XPoint), per nucleon spin pair (SpinPair, fixed for the run) and the work of
// the spin pair in hand at one point (PairWork), the spherical three-vector
// type with its two combinations, and the hand-over to the Fermi-sea exchange
// terms (the exchange current of a spin pair and the two term routines).
//
// Hand-over to the exchange terms (implemented in dravo/exchange*.cpp):
//   exchangeTermA runs term A's internal-momentum grid for one spin pair and
//   its assembly, and ASSIGNS the exchange current xc;
//   exchangeTermB runs term B's grid (its sums, weight and ILOOP already reset
//   by the caller) and its assembly, and ADDS to xc.
// The spin loop (dravo/spinors.cpp) calls them as NPK, ICONTA and ICONTB
// select: it sets ILOOP to 0 at the start of the pair and again before term
// B, clears the 22 current sums and sets the first Simpson weight to 4 before
// each term that runs, and zeroes xc on the path without A and on the
// empty-grid path (NPK = 0).
// dravo/exchange.h includes this header and repeats the two declarations.
// Before the terms run (only when NPK != 0 and a switch is on) the spin loop
// sets xp.ZK, xp.GA2 and xp.OMB2M once per point and w.ZCRUK, w.ZCRDK for
// every pair.
//
// Spherical components: element k (1, 2, 3) stands for mu = k - 2 in the frame
// whose z axis is the momentum transfer q and whose x-z plane holds the final
// nucleon momentum: a(1) = (a_x - i a_y)/sqrt2, a(2) = a_z,
// a(3) = -(a_x + i a_y)/sqrt2.
#include <cstdint>

#include "common/complex.h"
#include "common/constants.h"
#include "dravo/run.h"

namespace dravo {

// The imaginary unit; "i times z" is the plain complex product I * z.
constexpr Cplx I(0.0, 1.0);

// Squared pion mass, fm^-2.
using phys::XMPI2;

// Three spherical components, indexed 1 to 3 as in the formulas.
struct Sph {
  Cplx c[3];
  Cplx& operator()(int k) { return c[k - 1]; }
  const Cplx& operator()(int k) const { return c[k - 1]; }
};

// The antisymmetric combination (complex products, no conjugation):
// [a,b](1) = a(1)b(2) - a(2)b(1), [a,b](2) = a(1)b(3) - a(3)b(1),
// [a,b](3) = a(2)b(3) - a(3)b(2). i*[a,b] is the spherical vector product.
// b may be a Sph or a real three-vector (Real3).
template <class B>
inline Sph bracket(const Sph& a, const B& b) {
  Sph r;
  r(1) = a(1) * b(2) - a(2) * b(1);
  r(2) = a(1) * b(3) - a(3) * b(1);
  r(3) = a(2) * b(3) - a(3) * b(2);
  return r;
}

// i*[a,b]: the spherical form of the vector product.
template <class B>
inline Sph ibracket(const Sph& a, const B& b) {
  const Sph br = bracket(a, b);
  Sph r;
  r(1) = I * br(1);
  r(2) = I * br(2);
  r(3) = I * br(3);
  return r;
}

// Scalar product a.b = -a(1)b(3) + a(2)b(2) - a(3)b(1), formed from 0 by
// adding the terms for mu = -1, 0, +1 in this order; equals the Cartesian
// scalar product of the two vectors.
inline Cplx dot(const Sph& a, const Sph& b) {
  Cplx s(0.0, 0.0);
  s = s - a(1) * b(3);
  s = s + a(2) * b(2);
  s = s - a(3) * b(1);
  return s;
}

// A real three-vector indexed 1 to 3 (the spin matrix element V).
struct Real3 {
  double v[3] = {0.0, 0.0, 0.0};
  double& operator()(int k) { return v[k - 1]; }
  const double& operator()(int k) const { return v[k - 1]; }
};

// One outgoing-lepton kinetic energy T.
struct TPoint {
  double T = 0.0;
  double El = 0.0;       // m_l + T
  double kl2 = 0.0, kl = 0.0;  // lepton momentum squared and momentum
  double OMEGA = 0.0, OMEGA2 = 0.0;  // E_nu - E_l and its square
  double qplus = 0.0, qminus = 0.0;  // k_l + E_nu and E_nu - k_l
  double z = 0.0;        // E_s - omega
  double TWOPI = 0.0;    // pi + pi
  double TWOPI3 = 0.0;   // (2pi)(2pi)(2pi), the denominator of CEX
  double NFZ = 0.0;      // N_F*ZNUC
  // lepton-tensor constants of the integrand
  double s = 0.0;        // E_l + E_nu
  double a = 0.0;        // E_nu^2 - k_l^2
  double b = 0.0;        // E_l/k_l
  double a2 = 0.0;       // a*a
  double LPpre = 0.0;    // ((-16 SNU) E_nu) k_l, leading factor of L_P
  double LPsum = 0.0;    // (E_nu E_l)/k_l + k_l
  double FNORM = 0.0;    // ((2pi 2pi) N_F ZNUC) 0.25, leading factor of the integrand
};

// One final-nucleon energy point (set by the final-energy loop).
struct EPoint {
  double Ef = 0.0;      // E', final-nucleon total energy
  double pf = 0.0;      // p' = sqrt|E'E' - M M|
  double Ei = 0.0;      // initial-nucleon energy (E' - omega) + E_s
  double p = 0.0;       // initial-nucleon momentum, offset 1e-7 included
  double p2 = 0.0;      // p*p
  double Ep = 0.0;      // sqrt(M M + p2), on-shell initial energy
  double OMBAR = 0.0;   // E' - Ep
  double OMBAR2 = 0.0;  // OMBAR*OMBAR
  double q0 = 0.0;      // omega when IOMBAR < 0, else OMBAR
  double qmax = 0.0;    // momentum-transfer limits
  double qmin = 0.0;
};

// One momentum-transfer grid point: lepton kinematics, nucleon geometry and
// the vertex (set by dravo/vertex.cpp), then the prelude of the spin loop
// (set by dravo/spinors.cpp). Constant over the four spin pairs.
struct XPoint {
  // kinematics and geometry
  double q = 0.0, q2 = 0.0;   // |q| and q*q
  double cosl = 0.0;          // cos theta_l, lepton scattering angle
  double sin2l = 0.0;         // 1 - cos^2 theta_l
  double halfl = 0.0;         // theta_l / 2
  double chalf = 0.0;         // cos(theta_l / 2)
  double chalf2 = 0.0;        // cos^2(theta_l / 2)
  double cf = 0.0;            // cosine of the angle between p' and q
  double ci = 0.0;            // cosine of the angle between p and q
  double pfx = 0.0, pfy = 0.0, pfz = 0.0;  // p'_x (>= 0), p'_y = 0, p'_z
  double pz = 0.0;            // p_z = p'_z - q
  double QNU2 = 0.0;          // omega^2 - q^2
  double QBAR2 = 0.0;         // OMBAR^2 - q^2
  Sph ZPF, ZPM, QSP;          // spherical p', p = p' - q, q
  // vertex
  double F1 = 0.0, F2 = 0.0, G1 = 0.0, FCOUP = 0.0;  // last (space) call
  double FFF[3] = {0, 0, 0};  // F1, F2/(2M), F1 + F2 of the last call
  double VCTIM[3] = {0, 0, 0};  // time coefficients: (p+p'), gamma, sigma q
  double VCSPC[3] = {0, 0, 0};  // space coefficients
  double G1TIM = 0.0, G1SPC = 0.0;
  CurrentFormFactors currents;  // per-current form factors of the space call
  // prelude of the spin loop
  double VLEP = 0.0;
  double AKIN = 0.0;
  double GPOLE = 0.0;
  double GPq0 = 0.0, GPq = 0.0;  // GPOLE*q0 and GPOLE*q
  double EpM = 0.0;   // E_p + M
  double EfM = 0.0;   // M + E'
  double PDOTPF = 0.0;
  double SNORM = 0.0;
  Sph ZCROS;
  double CEX = 0.0;
  double K[3] = {0, 0, 0};  // Cartesian (0/OMBAR, 0/OMBAR, q/OMBAR)
  // read by the exchange terms only (set when an exchange term runs)
  Sph ZK;             // QSP(k)/OMBAR
  double GA2 = 0.0;   // 2 G_A^v, twice the isovector axial form factor
  double OMB2M = 0.0; // OMBAR*0.5/M
  // the six spin sums, accumulated over the four pairs
  double HW00 = 0.0, HW0Z = 0.0, HWZZ = 0.0, HWT1 = 0.0, HWT2 = 0.0, HWTP = 0.0;
};

// The 22 running sums of an exchange term: nine vector sums, their nine time
// components and four further complex sums.
struct CurrentSums {
  Sph ONEV, TWOV, VFV, ONEPV, TWOPV, GA0V, AD3V, A3T1V, A3T2V;
  Cplx ONEV0, TWOV0, VFV0, ONEPV0, TWOPV0, GA0V0, AD3V0, A3T1V0, A3T2V0;
  Cplx I1, I2, I3, I4;
};

// One nucleon spin pair (m initial, m' final): the same for every point.
struct SpinPair {
  int32_t M2 = 0;     // 2m
  int32_t MP2 = 0;    // 2m'
  int32_t MU = 0;     // m' - m
  double DELTA = 0.0; // 1 when m = m'
  Real3 V;            // spin matrix element, only V(2 + MU) nonzero
};

// The work of one spin pair at one x point: the spinor blocks, the exchange
// inputs of the pair and the running sums of the exchange terms.
struct PairWork {
  Sph ZCRI, ZCRF;
  Cplx ZSIF, ZSI, ZSF;
  Sph ZVUU, ZVUD, ZVDU, ZVDD;
  // read by the exchange terms only (set when an exchange term runs)
  Sph ZCRUK, ZCRDK;   // i[ZVUU,ZK], i[ZVDD,ZK]
  double WEIGHT = 4.0;  // first Simpson weight of the term about to run
  CurrentSums sums;
  int32_t ILOOP = 0;  // internal-momentum points counted by the last term
};

// Exchange current of one spin pair: time component and spherical spatial part.
struct ExchangeCurrent {
  Cplx Z2J0;
  Sph Z2J;
};

// Term A (grid geometry with the final nucleon): assigns xc.
void exchangeTermA(const Run& run, const EPoint& ep, const XPoint& xp, const SpinPair& sp,
                   PairWork& w, ExchangeCurrent& xc);
// Term B (grid geometry with the initial nucleon): adds to xc.
void exchangeTermB(const Run& run, const EPoint& ep, const XPoint& xp, const SpinPair& sp,
                   PairWork& w, ExchangeCurrent& xc);

}  // namespace dravo
