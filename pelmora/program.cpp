#include "pelmora/program.h"

#include <cmath>

#include "common/constants.h"
#include "common/records.h"
#include "common/toint.h"
#include "pelmora/channels.h"

namespace pelmora {

namespace {

// Nucleon mass of the scaling variables, MeV.
constexpr double M = phys::kPelmoraScalingMassMeV;
// Fine-structure constant.
constexpr double ALPHA = 1.0 / 137;

// Fit of the superscaling function: height, squared width, centre, slope.
constexpr double P1 = 1.5576f;
constexpr double P2SQ = 2.965284009853363;  // (1.722 in single precision)^2
constexpr double P3 = -0.3014f;
constexpr double P4 = 2.4291f;

// (hbar c)^2 in MeV^2 fm^2, from hbar c = 197.33 in single precision; 1 fm^2 = 1e7 nb.
constexpr double HBARC2 = double(197.33f) * double(197.33f);
constexpr double FM2_TO_NB = 1e-7f;

// Nucleus table: A, Z, Fermi momentum and energy shift (MeV), stored in
// single precision.
constexpr float NUCTAB[4][4] = {
    {12, 6, 228, 20},   // 12C
    {16, 8, 216, 20},   // 16O
    {40, 20, 241, 28},  // 40Ca
    {56, 26, 241, 23},  // 56Fe
};

// Scaling variable psi for energy transfer parameter lam = w/2M and
// tau = |Q^2|/4M^2 (kap = q/2M, xiF the Fermi kinetic energy in units of M).
double scalingPsi(double lam, double tau, double kap, double xiF) {
  return (lam - tau) / std::sqrt(xiF) / std::sqrt((lam + 1) * tau + kap * std::sqrt((1 + tau) * tau));
}

}  // namespace

bool nucleusRow(int32_t itarg, Nucleus& row) {
  if (itarg < 1 || itarg > 4) return false;
  const float* r = NUCTAB[itarg - 1];
  row.ANUC = r[0];
  row.ZNUC = r[1];
  row.PFERMI = r[2];
  row.ESHIFT = r[3];
  return true;
}

int32_t scanPoints(double wmin, double wmax, double wstep) {
  return toInt32(((wmax - wmin) + wstep) / wstep);
}

Point crossSection(const Deck& deck, const Nucleus& nuc, double etaF, const jamasa& jm,
                   double w) {
  const double EINC = deck.EINC;
  const double QANG = deck.QANG;
  Point p;

  // Electron kinematics: scattered energy, momentum transfer (fixed, or from
  // the fixed angle), and the angle always recomputed from q.
  double ep = EINC - w;
  double q;
  if (!(QANG < 0)) {
    q = QANG;
  } else {
    double th0 = std::fabs(QANG) * jm.pi / 180.0f;
    q = std::sqrt((EINC * EINC + ep * ep) - std::cos(th0) * (ep * 2 * EINC));
  }
  double theta = std::acos((EINC * EINC + ep * ep - q * q) / (ep * 2 * EINC));

  // Lepton factors of the longitudinal and transverse responses.
  double r = (w * w - q * q) / (q * q);
  double vL = r * r;
  double th2 = std::tan(theta / 2);
  double vT = th2 * th2 - r / 2;

  double s2 = std::sin(theta / 2);
  double mott = std::cos(theta / 2) * ALPHA * 0.5 / EINC / (s2 * s2);
  double sigM = mott * mott;

  double xiF = std::sqrt(etaF * etaF + 1) - 1;

  double tau = -0.25 * (w * w - q * q) / (M * M);
  double kap = 0.5 * q / M;
  double lam = 0.5 * w / M;
  double psi = scalingPsi(lam, tau, kap, xiF);

  // The scaling variable of the superscaling function sees the energy
  // transfer reduced by the nucleus's shift; kappa stays unshifted.
  double wp = w - nuc.ESHIFT;
  double lamp = 0.5 * wp / M;
  double taup = -0.25 * (wp * wp - q * q) / (M * M);
  double psip = scalingPsi(lamp, taup, kap, xiF);

  double gep = 0, gmp = 0, gen = 0, gmn = 0;
  npiff(IMODEL, 1, q / jm.hbarc, w / jm.hbarc, jm, gep, gmp, gen, gmn);

  // Single-nucleon responses of the relativistic Fermi gas, Z protons and N neutrons.
  double N = nuc.ANUC - nuc.ZNUC;
  double SE = nuc.ZNUC * (gep * gep) + N * (gen * gen);
  double SM = nuc.ZNUC * (gmp * gmp) + N * (gmn * gmn);
  double W2 = (tau * SM + SE) * (1 / (1 + tau));
  double D = xiF * (1 - psi * psi) *
             (std::sqrt((1 + tau) * tau) / kap +
              (1 - psi * psi) * xiF * 0.3333333333333333 * tau / (kap * kap));
  double d = 1 + 0.5 * (psi * psi + 1) * xiF;
  double RT = 0.5 * (D * W2 + 2 * tau * SM) / kap / d;
  double RL = 0.5 * (kap * kap / tau) * (SE + D * W2) / kap / d;
  double S = sigM * (vL * RL + vT * RT);

  // Superscaling function fitted to the longitudinal data; values below the
  // floor (every negative one too) count as zero, a NaN passes.
  double dpsi = psip - P3;
  double f = P1 / (1 + P2SQ * (dpsi * dpsi)) / (1 + std::exp(-P4 * psip));
  if (f < 1e-80) f = 0;

  // nb/sr/MeV
  double sigma = f * S * HBARC2 / nuc.PFERMI / FM2_TO_NB;

  p.wGeV = w / 1000;
  p.sigma = 1000 * sigma;
  p.psip = psip;
  p.f = f;
  p.q = q;
  p.thetaDeg = theta * 180.0f / jm.pi;
  p.psi = psi;
  p.sigmaMott = sigM;
  p.RL = RL;
  p.RT = RT;
  return p;
}

void writeHeader() {
  static const char* const lines[10] = {
      "# Inclusive cross sections are in nb/sr/GeV",
      "# pelmora: superscaling model of inclusive (e,e')",
      "# please credit the following references if using",
      "# any results from this code",
      "#",
      "#Journal-ref: superscaling function fit one",
      "#Journal-ref: single-nucleon responses two",
      "#Journal-ref: shifted scaling variable fits",
      "# and the references therein.",
      "# version 2.01.",
  };
  for (const char* line : lines) rec::writeList(kScreen, {line});
}

void writeColumnHeader() {
  rec::writeList(kScreen, {});
  rec::writeList(kScreen, {});
  rec::writeList(kScreen, {"# w(GeV)  sigma(nbarn/sr/GeV) psi f q theta"});
}

void writePoint(const Point& p) {
  rec::writeFixed(kScreen, "(f7.3,6e13.5)", {p.wGeV, p.sigma, p.psip, p.f, p.q, p.thetaDeg});
}

void readDeck(Deck& deck) {
  rec::readList(kDeck, {deck.ITARG});
  rec::readList(kDeck, {deck.EINC, deck.QANG});
  rec::readList(kDeck, {deck.WMIN, deck.WMAX, deck.WSTEP});
}

std::string nucleusRejection(int32_t itarg) {
  return " pelmora: ITARG = " + std::to_string(itarg) +
         " is not a nucleus code; valid codes are 1 to 4";
}

}  // namespace pelmora
