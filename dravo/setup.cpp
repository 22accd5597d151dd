#include "dravo/setup.h"

#include <cmath>

#include "common/grid.h"
#include "common/records.h"
#include "common/report.h"
#include "dravo/angular.h"

namespace dravo {

namespace {

constexpr int kStdout = 6;
constexpr int kEcho = 13;     // "dravo.out"
constexpr int kRdravo = 39;   // "rdravo.out", never written
constexpr int kMusigx = 40;   // "musigx.out"
constexpr int kFormf = 57;    // "formf.out"
constexpr int kIntegx = 41;   // "integx.out"

// 300 MeV in fm^-1: the upper end of the flux table.
constexpr double kFluxTop = 300 / HBARC;

// The "#" banner and its empty record.
void hashBanner(int unit) {
  rec::writeBanner(unit, rec::BannerForm::Hash, kDravoProgramLine);
  rec::writeList(unit, std::vector<rec::Value>{});
}

}  // namespace

// Blank-led item; the "#" form reads "# -  Program - VORTALIS-  P.K. ZORVE -".
const std::string kDravoProgramLine = " -  Program - VORTALIS-  P.K. ZORVE -";

double start(Blocks& b) {
  b.cons.M = kProtonMass;
  const double PI = std::acos(-1.0);
  consea();
  return PI;
}

MomentumGrid momentumGrid(double KF, int32_t NPK) {
  MomentumGrid g;
  g.NPK = NPK;
  if (NPK > 0) {
    g.NPK = grid::intervalsFromCount(KF, NPK);
    g.SK = KF / g.NPK;
    g.KG = g.SK / 3 + KF;
  }
  return g;
}

int32_t fluxRows(double ENU, double DF) { return grid::pointCount(ENU, kFluxTop, DF, 4); }

Run runConstants(const Deck& d, const Blocks& b, double PI) {
  Run r;
  r.PI = PI;
  r.M = b.cons.M;
  r.ML = d.XMLEP / HBARC;
  r.ML2 = r.ML * r.ML;

  const rec::FormFactorOption option = rec::settleOption(d.IFF);
  r.IDIP = option.IDIP;
  r.IFF = option.IFF;

  // Internal units; the axial mass, DXQ, FACMIN, PBSEL and ZNUC keep theirs.
  r.ES = d.ESHIFT / HBARC;
  r.KF = d.PFERMI / HBARC;
  r.ENU = d.ENU / HBARC;
  r.T0 = d.TLMIN / HBARC;
  if (!(r.T0 >= 1e-6)) r.T0 = 1e-6;
  r.DT = d.DTL / HBARC;
  r.TMAX = d.TLMAX / HBARC;

  const MomentumGrid g = momentumGrid(r.KF, d.NPK);
  r.NPK = g.NPK;
  r.SK = g.SK;
  r.KG = g.KG;

  r.KF2 = r.KF * r.KF;
  r.EF = std::sqrt(r.M * r.M + r.KF2);

  r.DF = b.num.slot[0] / HBARC;
  r.NFLUX = fluxRows(r.ENU, r.DF);

  r.NF = (0.75 / PI) / (r.KF * r.KF2);
  if (d.INUC == 2) {
    r.T3 = -0.5;
    r.TAU3 = -1.0;
  } else {
    r.T3 = 0.5;
    r.TAU3 = 1.0;
  }
  r.ENU2 = r.ENU * r.ENU;

  // Deck items the loops read as they are.
  r.ZNUC = d.ZNUC;
  r.FACMIN = d.FACMIN;
  r.PBSEL = d.PBSEL;
  r.NEF = d.NEF;
  r.IOMBAR = d.IOMBAR;
  r.DXQ = d.DXQ;
  r.INUC = d.INUC;
  r.IFLAG = d.IFLAG;
  r.ICC = d.ICC;
  r.IDEBUG = d.IDEBUG;
  r.MUS = d.MUS;
  r.GAS = d.GAS;
  r.SNU = d.SNU;
  r.ICONTA = d.ICONTA;
  r.ICONTB = d.ICONTB;
  for (int k = 0; k < 6; ++k) {
    r.CPLT[k] = d.CPLT[k];
    r.CPLS[k] = d.CPLS[k];
    r.WGTA[k] = d.WGTA[k];
    r.WGTB[k] = d.WGTB[k];
  }
  return r;
}

Run setUp(const Deck& d, const Blocks& b, double PI) {
  const Run r = runConstants(d, b, PI);

  // Lepton mass.
  rec::writeList(kEcho, {"final lepton mass=", r.ML * HBARC, "  MeV"});

  // Report files.
  rec::open(kRdravo, "rdravo.out", false);
  rec::open(kMusigx, "musigx.out", false);
  rec::open(kFormf, "formf.out", false);
  rec::open(kIntegx, "integx.out", false);

  // Banners and headers; the form-factor block settles the option code as
  // runConstants did.
  hashBanner(kMusigx);
  hashBanner(kStdout);
  rec::writeList(kMusigx, {"# T_mu,  e_nu (MeV) dsigma/dT_mu (x 1e-42 cm2/MeV) "});
  rec::writeFormFactorBlock(kFormf, d.RPIV, d.IFF);
  rec::announceOption(kStdout, r.IFF);

  // Internal-momentum grid and Fermi energy.
  rec::writeList(kEcho, {"pfermi=", r.KF * HBARC, r.SK * HBARC, r.NPK});
  rec::writeList(kEcho, {"tfermi=", (r.EF - r.M) * HBARC});

  // Flux table: a flat flux of 1 from E_nu up to 300 MeV.
  double E = r.ENU;
  for (int32_t i = 0; i < r.NFLUX; ++i) {
    rec::writeList(kEcho, {E * HBARC, r.FLUX});
    rec::writeList(kStdout, {E * HBARC, r.FLUX});
    E = E + r.DF;
  }
  rec::writeList(kStdout, {" average flux=", r.FLUX});
  rec::writeList(kEcho, {"flux total=", r.FLUX});
  return r;
}

void closeReports() {
  for (int unit : {40, 39, 37, 38, 46, 47, 13, 57, 67, 68}) rec::close(unit);
}

}  // namespace dravo
