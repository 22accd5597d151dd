#pragma once
// tovan's nucleon passes: at every point of the final-nucleon energy grid the
// initial nucleon, the Pauli weight, the lepton factors, the form factors and
// the single-nucleon tensor pieces give the longitudinal, transverse and
// axial-interference integrands, summed by the Simpson and trapezoid rules
// into the response functions; then the data lines of one energy transfer.
#include <cstdint>
#include <functional>

#include "common/ffcore.h"
#include "tovan/deck.h"
#include "tovan/scan.h"

namespace tovan {

// Everything a pass needs that does not change within one ω.
struct PassSetup {
  const Deck& d;
  const RunConstants& rc;
  const OmegaPoint& w;
  ff::Option opt;
  Form form;
};

// Lepton factors: they depend on ω alone.
struct LeptonFactors {
  double QNU2 = 0;  // ω'² - q²
  double vL = 0, vT = 0, vTp = 0;
  double sigM = 0;  // Mott-like factor ((FCOUP·4)·E'²)·c
};

// One grid point of a pass.
struct PointValues {
  double Tf = 0, pf = 0;   // final nucleon kinetic energy and momentum
  double P = 0;            // Pauli weight, 1 or 0
  double Ex = 0, pi = 0, Ei = 0, wbar = 0;  // initial nucleon
  double cg = 0, cgm = 0;  // cos γ and cos γ_m
  LeptonFactors lep;
  double F1 = 0, F2 = 0, G1 = 0, FCOUP = 0;  // after the option override
  double W00 = 0, WT0 = 0, WT = 0, WTp = 0, Wzz = 0, W0z = 0;
  double fL = 0, fT = 0, fTp = 0;  // integrands
};

// The Pauli weight of a final nucleon of kinetic energy Tf (fm⁻¹).
double pauliWeight(double Tf, double EPB, Form form);

// Evaluates one point at the final-nucleon energy Ef for the nucleon p
// (1 proton, 2 neutron); before the form factors it hands the sixteen values
// of the diagnostic block to debug, when given.
using DebugSink = std::function<void(const PointValues&, double Ef)>;
PointValues evaluatePoint(const PassSetup& s, int32_t p, double Ef, const DebugSink& debug);

// Six response values in the order R_L(S), R_L(t), R_T(S), R_T(t),
// R_T'(S), R_T'(t), in MeV⁻¹.
struct Responses {
  double R[6] = {0, 0, 0, 0, 0, 0};
};

struct PassResult {
  Responses R;        // this pass plus the previous-pass values B
  LeptonFactors lep;  // of the last point
};

// Runs the pass of nucleon p over the grid of the ω and adds B. A grid
// without points contributes zero sums and end values; its lepton factors
// are those of a point at E_min.
PassResult nucleonPass(const PassSetup& s, int32_t p, const Responses& B, const DebugSink& debug);

// The diagnostic block of one point on the screen.
void writeDiagnostic(int unit, const PassSetup& s, const PointValues& v, double Ef);

// One processed ω: kinematics block, both passes and the data lines of
// "proton.out", "inclus.out", "neutron.out", the screen and "sigma.out".
void processOmega(const PassSetup& s);

// The whole scan from WMIN in steps of WSTEP; skipped ω write nothing.
void runScan(const Deck& d, const RunConstants& rc, const ff::Option& opt, Form form);

}  // namespace tovan
