// Nucleon passes and response functions.
//
// The strongest checks are independent of the E_f integration: with no
// dipole fall-off and option 5 (F1 = F2 = 1e-20, G1 = 1) the single-nucleon
// pieces do not depend on Q², so the integral of a response over ω at fixed
// q is a sum rule, the average over the Fermi sphere of the piece divided by
// 4E_iE_f, times the number of nucleons. The averages are computed here by a
// plain midpoint rule over the initial momentum and its angle to q.
// The response peaks where a nucleon at rest absorbs the transfer:
// ω - E_B = √(q² + M²) - M, that is ω = |Q²|/2M + E_B.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/tovan/carbon_deck.h"
#include "tovan/passes.h"
#include "tovan/scan.h"

namespace {

using tovan::Deck;
using tovan::Form;

Deck fixedQDeck() {
  Deck d = carbonElectronDeck(1, 2000, 20);
  d.ICC = 1;
  return d;
}

// Totals (proton plus neutron) at one ω, or nothing when the ω is skipped.
struct OmegaResult {
  bool processed = false;
  tovan::Responses proton, total;
  tovan::LeptonFactors lep;
};

OmegaResult atOmega(const Deck& d, double omega, Form form = Form::Current) {
  const tovan::RunConstants rc = tovan::runConstants(d);
  const ff::Option opt = ff::settleOption(d.IFF);
  const tovan::OmegaPoint w = tovan::omegaPoint(d, rc, omega, form);
  OmegaResult r;
  if (w.skipped) return r;
  const tovan::PassSetup s{d, rc, w, opt, form};
  r.processed = true;
  r.proton = tovan::nucleonPass(s, 1, tovan::Responses(), tovan::DebugSink()).R;
  tovan::PassResult t = tovan::nucleonPass(s, 2, r.proton, tovan::DebugSink());
  r.total = t.R;
  r.lep = t.lep;
  return r;
}

// Average over the Fermi sphere of f(E_i, E_f, p_i, cos) / (4 E_i E_f), MeV.
template <class F>
double sphereAverage(double kF, double q, double M, F f) {
  const int np = 400, nc = 400;
  double sum = 0, weight = 0;
  for (int i = 0; i < np; ++i) {
    const double p = (i + 0.5) * kF / np;
    for (int j = 0; j < nc; ++j) {
      const double c = -1 + (j + 0.5) * 2.0 / nc;
      const double pf2 = p * p + q * q + 2 * p * q * c;
      const double Ei = std::sqrt(p * p + M * M), Ef = std::sqrt(pf2 + M * M);
      sum += p * p * f(Ei, Ef, p, c) / (4 * Ei * Ef);
      weight += p * p;
    }
  }
  return sum / weight;
}

TEST(Responses, SumRulesOverTheFermiSphere) {
  Deck d = fixedQDeck();
  d.IFF = -5;    // no fall-off; F1 = F2 = 1e-20, G1 = 1
  d.ICC = -1;    // longitudinal response from W00 alone
  d.WSTEP = 0.5;
  const double M = 938.3, kF = 225, q = 500;
  double sumL = 0, sumT = 0;
  int processed = 0;
  for (double omega = d.WMIN; omega <= d.WMAX; omega += d.WSTEP) {
    OmegaResult r = atOmega(d, omega);
    if (!r.processed) continue;
    ++processed;
    sumL += r.total.R[0] * d.WSTEP;
    sumT += r.total.R[2] * d.WSTEP;
  }
  ASSERT_GT(processed, 300);
  // W00 = (E_f + E_i)² - 4M² - q²; W_T0 + W_T = 2(4M² - (E_f - E_i)² + q²) + 4p_i² sin²θ.
  const double L = sphereAverage(kF, q, M, [&](double Ei, double Ef, double, double) {
    return (Ef + Ei) * (Ef + Ei) - 4 * M * M - q * q;
  });
  const double T = sphereAverage(kF, q, M, [&](double Ei, double Ef, double p, double c) {
    return 2 * (4 * M * M - (Ef - Ei) * (Ef - Ei) + q * q) + 4 * p * p * (1 - c * c);
  });
  EXPECT_NEAR(sumL / (12 * L), 1.0, 1e-4);
  EXPECT_NEAR(sumT / (12 * T), 1.0, 1e-4);
}

// Energy transfer (1 MeV steps) where R_L and R_T of the nucleus peak.
struct Peaks {
  double L = 0, T = 0;
};
Peaks peaks(const Deck& d) {
  double bestL = -1, bestT = -1;
  Peaks at;
  for (double omega = 0; omega <= 300; omega += 1) {
    OmegaResult r = atOmega(d, omega);
    if (!r.processed) continue;
    if (r.total.R[0] > bestL) bestL = r.total.R[0], at.L = omega;
    if (r.total.R[2] > bestT) bestT = r.total.R[2], at.T = omega;
  }
  return at;
}

TEST(Responses, ElectronResponsesPeakAtTheQuasielasticEnergy) {
  Deck d = fixedQDeck();
  const double M = 938.3, q = 500, EB = 20;
  const double peak = std::sqrt(q * q + M * M) - M + EB;  // 144.9 MeV
  Peaks real = peaks(d);
  EXPECT_NEAR(real.T, peak, 3);
  // G_E² grows as |Q²| = q² - ω² falls along the scan, which pulls the
  // longitudinal peak to larger ω; with constant form factors it sits at
  // the quasielastic energy too.
  EXPECT_GT(real.L, peak);
  EXPECT_LT(real.L, peak + 20);
  d.IFF = -5;
  EXPECT_NEAR(peaks(d).L, peak, 3);
}

TEST(Responses, SimpsonAndTrapezoidConvergeTogether) {
  Deck d = fixedQDeck();
  d.NEF = 200;
  OmegaResult fine = atOmega(d, 140);
  d.NEF = 20;
  OmegaResult coarse = atOmega(d, 140);
  ASSERT_TRUE(fine.processed);
  for (int X = 0; X < 2; ++X) {
    EXPECT_NEAR(coarse.total.R[2 * X] / fine.total.R[2 * X], 1, 1e-6) << X;
    EXPECT_NEAR(fine.total.R[2 * X + 1] / fine.total.R[2 * X], 1, 1e-4) << X;
  }
}

TEST(Responses, NeutronPassWeighsAMinusZ) {
  Deck d = fixedQDeck();
  d.ANUC = d.ZNUC;  // no neutrons: totals repeat the proton values
  OmegaResult r = atOmega(d, 140);
  ASSERT_TRUE(r.processed);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.total.R[i], r.proton.R[i]) << i;
  // Z = 0: the proton pass contributes exactly 0 (or -0).
  d.ZNUC = 0;
  d.ANUC = 12;
  r = atOmega(d, 140);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.proton.R[i], 0.0) << i;
}

TEST(Responses, AxialInterference) {
  Deck d = fixedQDeck();
  // Electron scattering: G1 = 0, so the interference response vanishes.
  OmegaResult e = atOmega(d, 140);
  EXPECT_EQ(e.total.R[4], 0.0);
  EXPECT_EQ(e.total.R[5], 0.0);
  // SNU = 0: v_T' = 0 and R_T' is 0/0, also for electrons.
  d.SNU = 0;
  OmegaResult z = atOmega(d, 140);
  EXPECT_EQ(z.lep.vTp, 0.0);
  EXPECT_TRUE(std::isnan(z.total.R[4]));
  EXPECT_TRUE(std::isnan(z.total.R[5]));
  // Neutrinos and antineutrinos: R_T' itself does not depend on the sign of
  // SNU (v_T' does), and it is nonzero.
  d.IFLAG = 1;
  d.SNU = 1;
  OmegaResult nu = atOmega(d, 140);
  d.SNU = -1;
  OmegaResult anu = atOmega(d, 140);
  EXPECT_NE(nu.total.R[4], 0.0);
  EXPECT_DOUBLE_EQ(nu.total.R[4], anu.total.R[4]);
  EXPECT_DOUBLE_EQ(nu.lep.vTp, -anu.lep.vTp);
}

TEST(PassPoint, CurrentConservation) {
  Deck d = fixedQDeck();
  d.ICC = -1;
  const tovan::RunConstants rc = tovan::runConstants(d);
  const tovan::OmegaPoint w = tovan::omegaPoint(d, rc, 140, Form::Current);
  const tovan::PassSetup s{d, rc, w, ff::settleOption(d.IFF), Form::Current};
  const tovan::PointValues v = tovan::evaluatePoint(s, 1, w.Emin + 3 * w.h, tovan::DebugSink());
  const double x = (w.wp * w.wp) / w.q2;
  EXPECT_NEAR(v.fL / (v.W00 * (1 - x) * (1 - x)), 1, 1e-12);
  EXPECT_DOUBLE_EQ(v.Wzz, x * v.W00);
  // Without the replacement the longitudinal integrand differs.
  d.ICC = 0;
  const tovan::PointValues u = tovan::evaluatePoint(s, 1, w.Emin + 3 * w.h, tovan::DebugSink());
  EXPECT_NE(u.fL, v.fL);
}

TEST(PassPoint, OptionOverridesReachTheTensor) {
  Deck d = fixedQDeck();
  d.IFF = 4;  // F1 = -F2: G_M = 0, so W_T0 holds only the axial part (G1 = 0 here)
  const tovan::RunConstants rc = tovan::runConstants(d);
  const tovan::OmegaPoint w = tovan::omegaPoint(d, rc, 140, Form::Current);
  const tovan::PassSetup s{d, rc, w, ff::settleOption(d.IFF), Form::Current};
  const tovan::PointValues v = tovan::evaluatePoint(s, 1, w.Emin + w.h, tovan::DebugSink());
  EXPECT_EQ(v.F1, -v.F2);
  EXPECT_EQ(v.WT0, 0.0);
}

TEST(PauliWeight, Threshold) {
  const double hbarc = 197.33;
  struct Case {
    double TfMeV, EPB;
    double current, earlier;
  } cases[] = {
      {10, 20, 0, 0},     // below the threshold: blocked
      {30, 20, 1, 1},
      {0.01, 0.05, 1, 0}, // |EPB| at most the single-precision 0.1 blocks nothing
      {0.01, 0.1, 1, 0},  // 0.1 is below the widened 0.10000000149011612
      {0.01, 0.1000000001, 1, 0},  // above the double 0.1, still below the widened one
      {0.01, 0.1000000015, 0, 0},  // just above the widened 0.1: blocks
      {10, -20, 1, 0},    // a negative threshold blocks only in the earlier form
      {30, -20, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tovan::pauliWeight(c.TfMeV / hbarc, c.EPB, Form::Current), c.current)
        << c.TfMeV << " " << c.EPB;
    EXPECT_EQ(tovan::pauliWeight(c.TfMeV / hbarc, c.EPB, Form::Earlier), c.earlier)
        << c.TfMeV << " " << c.EPB;
  }
}

TEST(EmptyGrid, ZeroContributionAndLeptonFactorsAtEmin) {
  // Earlier form, ω = 0, no shift: E_min = E_max = E_F, no grid points.
  Deck d = fixedQDeck();
  d.ESHIFT = 0;
  d.QANG = 100;
  const tovan::RunConstants rc = tovan::runConstants(d);
  const tovan::OmegaPoint w = tovan::omegaPoint(d, rc, 0, Form::Earlier);
  ASSERT_FALSE(w.skipped);
  ASSERT_EQ(w.points, 0);
  const tovan::PassSetup s{d, rc, w, ff::settleOption(d.IFF), Form::Earlier};
  tovan::Responses B;
  for (int i = 0; i < 6; ++i) B.R[i] = i + 1;
  int calls = 0;
  tovan::PassResult r =
      tovan::nucleonPass(s, 2, B, [&](const tovan::PointValues&, double) { ++calls; });
  EXPECT_EQ(calls, 0);  // no point, no diagnostic block
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.R.R[i], B.R[i]) << i;
  const tovan::LeptonFactors at = tovan::evaluatePoint(s, 2, w.Emin, tovan::DebugSink()).lep;
  EXPECT_EQ(r.lep.QNU2, at.QNU2);
  EXPECT_EQ(r.lep.vL, at.vL);
  EXPECT_EQ(r.lep.vT, at.vT);
  EXPECT_EQ(r.lep.sigM, at.sigM);
  EXPECT_TRUE(std::isfinite(r.lep.sigM));
}

TEST(DiagnosticSink, OneCallPerPointOfEachPass) {
  Deck d = fixedQDeck();
  d.NEF = 10;  // 13 points
  const tovan::RunConstants rc = tovan::runConstants(d);
  const tovan::OmegaPoint w = tovan::omegaPoint(d, rc, 140, Form::Current);
  const tovan::PassSetup s{d, rc, w, ff::settleOption(d.IFF), Form::Current};
  std::vector<double> at;
  auto sink = [&](const tovan::PointValues&, double Ef) { at.push_back(Ef); };
  tovan::nucleonPass(s, 1, tovan::Responses(), sink);
  tovan::nucleonPass(s, 2, tovan::Responses(), sink);
  ASSERT_EQ(at.size(), 26u);
  EXPECT_EQ(at[0], w.Emin);
  EXPECT_EQ(at[13], w.Emin);
  EXPECT_NEAR(at[12], w.Emin + 12 * w.h, 1e-12);
}

// The decks of the cases electron_c12_angle and neutrino_c12_angle.
Deck c12Deck(bool neutrino) {
  Deck d;
  d.ZNUC = 6;
  d.ANUC = 12;
  d.FACMIN = 1;
  d.IFF = 1;
  d.IFLAG = neutrino ? 1 : 0;
  d.INUC = 1;
  d.SNU = 1;
  d.WMIN = 10;
  d.WMAX = neutrino ? 400 : 300;
  d.WSTEP = 10;
  d.QANG = neutrino ? -30 : -60;
  d.PFERMI = 225;
  d.EPB = 26.6;
  d.EINC = neutrino ? 1000 : 500;
  d.ESHIFT = neutrino ? 25 : 20;
  d.NEF = 40;
  d.ICC = 1;
  return d;
}

TEST(ExactValues, AgainstTheIndependentEvaluation) {
  // Every stored quantity of one energy transfer, to the last bit, against the
  // independent evaluation in tests/tovan/reference (check_cases.py --values),
  // which follows the same order of evaluation; a regrouped formula changes
  // the last bits (at these two ω, for example, the prefactor or W_T grouped
  // otherwise). By hand at 60 degrees, 500 MeV, ω = 150 MeV:
  // q² = 500² + 350² - 500·350 = 197500 MeV², v_L = (175000/197500)²,
  // v_T = 87500/197500 + tan²30°, v_T' = -2 tan30° √(tan²30° + 175000/197500),
  // σ_M = 4·FCOUP·E'²·cos²30° with FCOUP = 5.324825041090917e-05/QNU2².
  struct Case {
    bool neutrino;
    double omega;
    double q, q2, Emin, Emax, h;
    double QNU2, vL, vT, vTp, sigM;
    double proton[6], total[6];
  } cases[] = {
      {false, 150, 2.2521143306429807, 5.07201895828748, 5.4277882369722334, 5.548669001547343,
       0.0028758310366798555, -4.494194013672451, 0.7851305880467875, 0.7763713080168775,
       -1.2750996210494936, 2.4881285837398453e-05,
       {0.01788327913541624, 0.017883280422176556, 0.012818339016883914, 0.012818340154208416, 0,
        0},
       {0.0180681446500418, 0.018068146115546073, 0.01866348784003094, 0.018663489135341264, 0,
        0}},
      {true, 90, 2.543607358524793, 6.469938394341476, 5.125842750322471, 5.219249758231943,
       0.0022222127179096986, -6.261921414280065, 0.936731091203307, 0.5557211158787495,
       -0.5464181030408705, 10.503418252969519,
       {0.00012564800538882083, 0.0001256481908925995, 0.010794920955092874,
        0.010794921134165638, -0.003421128263616313, -0.0034211282636163118},
       {0.0022997919557796735, 0.0022997924132042657, 0.02276598088812183, 0.02276598132968849,
        -0.008176221407287937, -0.008176221407287937}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.neutrino ? "neutrino" : "electron");
    const Deck d = c12Deck(c.neutrino);
    const tovan::OmegaPoint w =
        tovan::omegaPoint(d, tovan::runConstants(d), c.omega, Form::Current);
    EXPECT_EQ(w.q, c.q);
    EXPECT_EQ(w.q2, c.q2);
    EXPECT_EQ(w.Emin, c.Emin);
    EXPECT_EQ(w.Emax, c.Emax);
    EXPECT_EQ(w.h, c.h);
    EXPECT_EQ(w.N, 42);
    EXPECT_EQ(w.points, 43);
    const OmegaResult r = atOmega(d, c.omega);
    ASSERT_TRUE(r.processed);
    EXPECT_EQ(r.lep.QNU2, c.QNU2);
    EXPECT_EQ(r.lep.vL, c.vL);
    EXPECT_EQ(r.lep.vT, c.vT);
    EXPECT_EQ(r.lep.vTp, c.vTp);
    EXPECT_EQ(r.lep.sigM, c.sigM);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(r.proton.R[i], c.proton[i]) << i;
      EXPECT_EQ(r.total.R[i], c.total[i]) << i;
    }
  }
}

TEST(ExactValues, OnePointOfTheNeutrinoPass) {
  // The fourth grid point of the proton pass of the neutrino deck at ω = 90 MeV
  // (E_f reached by three additions of h), every stored quantity to the last
  // bit against the same independent evaluation.
  const Deck d = c12Deck(true);
  const tovan::RunConstants rc = tovan::runConstants(d);
  const tovan::OmegaPoint w = tovan::omegaPoint(d, rc, 90, Form::Current);
  const tovan::PassSetup s{d, rc, w, ff::settleOption(d.IFF), Form::Current};
  double Ef = w.Emin;
  for (int j = 0; j < 3; ++j) Ef += w.h;
  ASSERT_EQ(Ef, 5.1325093884762);
  const tovan::PointValues v = tovan::evaluatePoint(s, 1, Ef, tovan::DebugSink());
  const struct {
    const char* name;
    double got, want;
  } items[] = {
      {"Tf", v.Tf, 0.37753041923685515},   {"pf", v.pf, 1.9320526972336638},
      {"Ex", v.Ex, 4.676420603192665},     {"pi", v.pi, 0.6782766674700503},
      {"Ei", v.Ei, 4.803111932439504},     {"wbar", v.wbar, 0.32939745603669657},
      {"cg", v.cg, 0.9912440558792979},    {"cgm", v.cgm, -0.9265711720418421},
      {"F1", v.F1, 0.05511679996456481},   {"F2", v.F2, 0.5257216664291094},
      {"G1", v.G1, -0.41657672196346196},  {"W00", v.W00, 0.34984977494833613},
      {"WT0", v.WT0, 18.944607181438826},  {"WT", v.WT, 18.995635808595694},
      {"WTp", v.WTp, -12.024872063606018}, {"Wzz", v.Wzz, 15.963557384068535},
      {"W0z", v.W0z, 4.155487647175409},   {"fL", v.fL, 0.11798743417974777},
      {"fT", v.fT, 21.084194171132886},    {"fTp", v.fTp, 6.570607782304758},
  };
  for (const auto& it : items) EXPECT_EQ(it.got, it.want) << it.name;
  EXPECT_EQ(v.P, 1.0);
}

}  // namespace
