#include "pelmora/npiff.h"

#include <cmath>
#include <cstdint>

#include "common/constants.h"
#include "common/records.h"

// Constants written with an f suffix are single-precision fit parameters: the
// compiler widens them to double exactly, and that widened value is the one
// used. Every product or quotient below has a double on its left, so no
// arithmetic is ever carried out in single precision.

namespace pelmora {

namespace {

inline double sq(double x) { return x * x; }

// Isoscalar/isovector pole fit in Q^2 (fm^-2).
void model1(double q2fm, double& gep, double& gmp, double& gen, double& gmn) {
  double a = 1 + q2fm / 15.7f;
  double b = 1 + q2fm / 26.7f;
  double c = 1 + q2fm / 8.19f;
  double es = 0.5 * (2.5f / a - 1.6f / b + 0.1f);
  double ev = 0.5 * (1.16f / c - 0.16f);
  double ms = 0.44f * (3.33f / a - 2.77f / b + 0.44f);
  double mv = 2.353f * (1.11f / c - 0.11f);
  gep = es + ev;
  gmp = ms + mv;
  gen = es - ev;
  gmn = ms - mv;
}

// Dipole, neutron electric form factor as the difference of two dipoles.
void model2(double q2fm, double& gep, double& gmp, double& gen, double& gmn) {
  double d1 = 1 / sq(1 + 0.058333f * q2fm);
  gep = d1;
  gmp = 2.793f * d1;
  gen = 1 / sq(1 + 0.048333f * q2fm) - d1;
  gmn = -1.913f * d1;
}

// Coefficients of the vector-meson fits with a rho width term.
struct VmdSet {
  double brho, crho, bomega, bphi, cs, aomega, aphi;
};

double vmdScale(int32_t imodel, double t) {
  switch (imodel) {
    case 3: return 0.5f / (1 - 0.48f * t);
    case 4: return 0.5f / (1 - 0.65f * t);
    default: return 0.5f / sq(1 - 0.25f * t);  // models 5 and 6
  }
}

VmdSet vmdSet(int32_t imodel) {
  switch (imodel) {
    case 3: return {0.746f, 0.2540000081062317, 1.289f, 0, -0.2890000343322754, -0.12f, 0};
    case 4: return {0.588f, 0.41200000047683716, 0.397f, 1.065f, -0.4620000720024109,
                    -0.28599999099969864, 0.166f};
    case 5: return {0.687f, 0.31300002336502075, 1.197f, 0, -0.19700002670288086, -0.12f, 0};
    default: return {0.672f, 0.328000009059906, 1.102f, 0.112f, -0.21400000154972076,
                     -0.06799999624490738, -0.052f};  // model 6
  }
}

// Vector-meson fits (models 3 to 6) in Q^2 (GeV^2), t = -Q^2. The rho pole
// carries the two-pion cut through the logarithm L; at Q^2 = 0 the factor a
// divides by zero and the result is NaN or infinite.
void modelVmd(int32_t imodel, double q2g, const jamasa& jm, double& gep, double& gmp,
              double& gen, double& gmn) {
  double t = -q2g;
  double el = std::log((std::sqrt(q2g) + std::sqrt(0.07728399840927125 + q2g)) /
                       0.27799999713897705);
  double a = 2 * std::sqrt((0.07728399840927125 + q2g) / q2g) / jm.pi;
  double frho = (0.12454400256252285 / jm.pi + 0.5852249781131746) /
                ((0.07728399840927125 + q2g) * el * a * 0.112f / 0.139f +
                 0.5852249781131746 - t);
  double pomega = 0.6146559678497319 / (0.6146559678497319 - t);
  double pphi = 1.0383611088409452 / (1.0383611088409452 - t);
  double g = vmdScale(imodel, t);
  VmdSet c = vmdSet(imodel);
  double f1v = g * (c.brho * frho + c.crho);
  double f2v = 3.706f * g * frho;
  double f1s = g * (c.bomega * pomega + c.bphi * pphi + c.cs);
  double f2s = g * (c.aomega * pomega + c.aphi * pphi);
  gep = f1v + f1s + t * (f2v + f2s) / 3.5268840788040166;
  gmp = f1v + f1s + f2v + f2s;
  gen = f1s - f1v + t * (f2s - f2v) / 3.5268840788040166;
  gmn = f1s - f1v + f2s - f2v;
}

// Four-pole proton fits in Q^2 (fm^-2); neutron electric form factor 0.
void model7(double q2fm, double& gep, double& gmp, double& gen, double& gmn) {
  gep = 0.312f / (1 + q2fm / 6.0f) + 1.312f / (1 + q2fm / 15.02f) -
        0.709f / (1 + q2fm / 44.08f) + 0.085f / (1 + q2fm / 154.2f);
  gmp = 2.793f * (0.694f / (1 + q2fm / 8.5f) + 0.719f / (1 + q2fm / 15.02f) -
                  0.418f / (1 + q2fm / 44.08f) + 0.005f / (1 + q2fm / 355.4f));
  gen = 0;
  gmn = -1.913f / sq(1 + q2fm / 18.23f);
}

// Isoscalar and isovector pole fit in Q^2 (GeV^2), the program's own model.
// It is not normalised exactly: at Q^2 = 0 it gives GEp = 1.00677 and
// GEn = 0.0023806.
void model8(double q2fm, const jamasa& jm, double& gep, double& gmp, double& gen,
            double& gmn) {
  double q2g = sq(0.001f * jm.hbarc) * q2fm;
  double f1s = 0.71f / (q2g + 0.6121497788031007) - 0.64f / (q2g + 1.0403999610900883) -
               0.13f / (q2g + 3.2399998283386253);
  double f2s = 0.13f / (q2g + 1.0403999610900883) - 0.11f / (q2g + 0.6121497788031007) -
               0.02f / (q2g + 3.2399998283386253);
  double f1v = (0.09f / sq(1 + q2g / 0.355f) + 0.955f) * 0.5 / (1 + q2g / 0.536f) +
               0.05f / (q2g + 1.4641000923156753) - 0.52f / (q2g + 6.00250023365021) +
               0.28f / (q2g + 8.702500281333926);
  double f2v = (0.962f / (1 + q2g / 0.268f) + 5.335f) * 0.5 / (1 + q2g / 0.603f) -
               1.99f / (q2g + 1.4641000923156753) + 0.2f / (q2g + 6.00250023365021) +
               0.19f / (q2g + 8.702500281333926);
  // tau = Q^2/(4 M^2) with Q^2 in fm^-2, applied to each Pauli term as Q^2 F2 / 4M^2.
  gep = (f1s - q2fm * f2s / 90.55499624455479) + (f1v - q2fm * f2v / 90.55499624455479);
  gmp = (f1s + f2s) + (f2v + f1v);
  gen = (f1s - q2fm * f2s / 90.55499624455479) - (f1v - q2fm * f2v / 90.55499624455479);
  gmn = (f1s + f2s) - (f2v + f1v);
}

// Dipole in tau with the Galster neutron electric form factor.
void model9(double q2fm, const jamasa& jm, double& gep, double& gmp, double& gen,
            double& gmn) {
  double xm = (jm.amn + jm.amp) * 0.5;
  double tau = 0.25 * q2fm / xm / xm;
  double g9 = 1 / sq(1 + 4.97 * tau);
  gep = g9;
  gmp = 2.79285 * g9;
  gen = 1.91304 * tau * g9 / (1 + 5.6 * tau);
  gmn = -1.91304 * g9;
}

// Vector-meson fit with a logarithmic momentum scale; the scale and the poles
// take |Q^2|, tau keeps the sign of Q^2.
void model10(double q2fm, const jamasa& jm, double& gep, double& gmp, double& gen,
             double& gmn) {
  double q2a = sq(0.001f * jm.hbarc) * std::fabs(q2fm);
  double xm = (jm.amn + jm.amp) * 0.5;
  double tau = 0.25 * q2fm / xm / xm;
  double q2t = q2a * std::log((q2a + 5.1529) / 0.0841) / std::log(61.27110582639715);
  double a1 = sq(0.795) / (q2t + sq(0.795));
  double a2 = sq(2.27) / (q2t + sq(2.27));
  double f1 = a1 * a2;
  double f2 = a1 * sq(a2);
  double prho = 0.6021760355224615 / (q2a + 0.6021760355224615);
  double pomega = 0.6146559678497319 / (q2a + 0.6146559678497319);
  double f1v = (1 + 0.377f * prho - 0.377f) * f1;
  double f1s = (1 + 0.411 * pomega - 0.411) * f1;
  double f2v = (6.62f * prho * 0.377f + 3.706f - 2.4957399836874004) * f2;
  double f2s = (0.163f * pomega * 0.411 - 0.12f - 0.06699300102889537) * f2;
  gep = 0.5 * (f1s + f1v) - tau * 0.5 * (f2v + f2s);
  gmp = 0.5 * (f2v + f2s) + 0.5 * (f1s + f1v);
  gen = 0.5 * (f1s - f1v) - tau * 0.5 * (f2s - f2v);
  gmn = 0.5 * (f2s - f2v) + 0.5 * (f1s - f1v);
}

// Parameters of one version of the MMD fit: cut-off, then per pole the squared
// mass and the Dirac and Pauli residues of the isovector (v) and isoscalar (s)
// parts.
struct MmdSet {
  double lam2;
  double mv2[3], a1[3], a2[3];
  double ms2[3], b1[3], b2[3];
};

MmdSet mmdSet(int32_t version) {
  switch (version) {
    case 0:
      return {9.733129f,
              {2.734435f, 2.1025f, 2.835f},
              {40.25826f, -3.4649317f, -37.303917f},
              {7.8820996f, -6.5525994f, -2.820462f},
              {0.61143f, 1.0392f, 2.56f},
              {0.7472969f, -0.7380704f, -0.03817479f},
              {-0.1223356f, 0.1618237f, -0.0405619f}};
    case 1:
      return {9.733129f,
              {2.814529f, 2.103f, 2.835f},
              {189.33421f, -3.157926f, -186.69325f},
              {35.898968f, -6.4753504f, -30.914886f},
              {0.61143f, 1.0392f, 2.56f},
              {0.7467849f, -0.7369193f, -0.0388856f},
              {-0.1223356f, 0.1618375f, -0.0405619f}};
    default:  // version 2
      return {11.99995f,
              {1.973644f, 2.103f, 2.835f},
              {-9.912803f, 13.010603f, -3.4968848f},
              {-4.730768f, 0.262944f, 2.947338f},
              {0.61143f, 1.0392f, 2.56f},
              {0.7518362f, -0.751795f, -0.01991838f},
              {-0.1210813f, 0.1588671f, -0.03836122f}};
  }
}

}  // namespace

jamasa makeJamasa() {
  jamasa jm;
  jm.pi = 3.141592653589793;
  jm.hbarc = phys::HBARC;
  jm.amp = phys::kPelmoraProtonMassMeV / phys::HBARC;
  jm.amn = phys::kPelmoraNeutronMassMeV / phys::HBARC;
  return jm;
}

void hmmd(int32_t version, int32_t charge, double q2, double& ge, double& gm, double& f1,
          double& f2) {
  if (version != 0 && version != 1 && version != 2)
    rec::stop(" Unrecognized version of MMD model.");
  const MmdSet p = mmdSet(version);
  const double gamma = -2.148148f;
  // Logarithmic factor of the pQCD-like fall-off, [ln((Lambda^2 - x)/0.35)]^gamma.
  auto logk = [&](double x) { return std::pow(std::log((p.lam2 - x) / 0.35f), gamma); };
  const double mnuc = 0.9389264f;

  double f1v = (0.0875f / logk(0.4f) / sq(1 + q2 / 0.31757f) + 1.0317f / logk(0.5)) * 0.5 /
               (1 + q2 / 0.5496f);
  double f2v = (0.3907f / logk(0.4f) / (1 + q2 / 0.14217f) + 5.7824f / logk(0.5)) * 0.5 /
               (1 + q2 / 0.5362f);
  double f1s = 0;
  double f2s = 0;
  for (int i = 0; i < 3; ++i) {
    f1s += p.b1[i] / logk(p.ms2[i]) / (p.ms2[i] + q2);
    f2s += p.b2[i] / logk(p.ms2[i]) / (p.ms2[i] + q2);
    f1v += p.a1[i] / logk(p.mv2[i]) / (p.mv2[i] + q2);
    f2v += p.a2[i] / logk(p.mv2[i]) / (p.mv2[i] + q2);
  }
  double elq = logk(-q2);
  double tau = q2 / sq(2 * mnuc);

  if (static_cast<uint32_t>(charge) > 1u) rec::stop(" Illegal charge in MMD.");
  double s = 2 * charge - 1;  // +1 proton, -1 neutron

  ge = s * (elq * f1v - tau * elq * f2v) + (elq * f1s - tau * elq * f2s);
  gm = s * (elq * f1v + elq * f2v) + (elq * f1s + elq * f2s);
  f1 = elq * f1s + s * elq * f1v;
  f2 = elq * f2s + s * elq * f2v;
}

void npiff(int32_t imodel, int32_t /*unused*/, double q, double w, const jamasa& jm,
           double& gep, double& gmp, double& gen, double& gmn) {
  double q2fm = q * q - w * w;
  double q2h = q2fm * 0.0389391289;  // GeV^2, with hbar c = 0.19733 GeV fm
  double gd = 1 / sq(1 + q2fm / 18.23);

  if (imodel == 20) {
    gep = gd;
    gmp = 2.793f * gd;
    gen = 0;
    gmn = -1.913f * gd;
    return;
  }
  if (imodel == 30 || imodel == 31 || imodel == 32) {
    int32_t version = imodel - 30;
    double scratch = 0;
    hmmd(version, 1, q2h, gep, gmp, scratch, scratch);
    hmmd(version, 0, q2h, gen, gmn, scratch, scratch);
    return;
  }
  switch (imodel) {
    case 1: model1(q2fm, gep, gmp, gen, gmn); break;
    case 2: model2(q2fm, gep, gmp, gen, gmn); break;
    case 3:
    case 4:
    case 5:
    case 6: {
      double q2g = sq(0.001f * jm.hbarc) * q2fm;
      modelVmd(imodel, q2g, jm, gep, gmp, gen, gmn);
      break;
    }
    case 7: model7(q2fm, gep, gmp, gen, gmn); break;
    case 8: model8(q2fm, jm, gep, gmp, gen, gmn); break;
    case 9: model9(q2fm, jm, gep, gmp, gen, gmn); break;
    case 10: model10(q2fm, jm, gep, gmp, gen, gmn); break;
    default: break;  // not a model: outputs untouched
  }
}

void galster(double q, double w, double& gep, double& gen, double& gmp, double& gmn,
             double& f1p, double& f1n, double& f2p, double& f2n) {
  double tau = (q * q - w * w) / 3523129.0f;  // Q^2 / (2 * 938.5 MeV)^2
  double gd = 1 / sq(1 + 4.967442 * tau);
  gep = gd;
  gmp = 2.7928456 * gd;
  gmn = -1.91304184 * gd;
  gen = -(1 / (1 + 5.6 * tau)) * -1.91304184 * tau * gd;
  double r = 1 / (1 + tau);
  f1p = (gep + tau * gmp) * r;
  f2p = (gmp - gep) * r;
  f1n = (tau * gmn + gen) * r;
  f2n = (gmn - gen) * r;
}

}  // namespace pelmora
