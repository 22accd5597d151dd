#include "dravo/setup.h"

#include <cmath>

#include "common/grid.h"
#include "common/records.h"
#include "common/report.h"
#include "dravo/channels.h"

namespace dravo {

namespace {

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

Run runConstants(const Deck& d) {
  Run r;
  r.deck = d;
  r.PI = std::acos(-1.0);
  const Nucleon n = settleNucleon(d.INUC, d.IFLAG, d.SNU);
  r.M = n.M;
  r.RPIV = n.RPIV;
  r.ML = d.XMLEP / HBARC;
  r.ML2 = r.ML * r.ML;

  FormFactorRun& ffr = r.formFactors;
  ffr.option = ff::settleOption(d.IFF);
  ffr.INUC = n.INUC;
  ffr.IFLAG = d.IFLAG;
  ffr.MUS = d.MUS;
  ffr.GAS = d.GAS;
  ffr.AXMASS = d.AXMASS;

  // Internal units; the axial mass, DXQ, FACMIN, PBSEL and ZNUC keep theirs.
  r.ES = d.ESHIFT / HBARC;
  r.KF = d.PFERMI / HBARC;
  r.ENU = d.ENU / HBARC;
  r.T0 = d.TLMIN / HBARC;
  if (!(r.T0 >= 1e-6)) r.T0 = 1e-6;
  r.DT = d.DTL / HBARC;
  r.TMAX = d.TLMAX / HBARC;

  ExchangeRun& ex = r.exchange;
  const MomentumGrid g = momentumGrid(r.KF, d.NPK);
  ex.NPK = g.NPK;
  ex.SK = g.SK;
  ex.KG = g.KG;

  r.KF2 = r.KF * r.KF;
  r.EF = std::sqrt(r.M * r.M + r.KF2);

  r.DF = d.DEFLUX / HBARC;
  r.NFLUX = fluxRows(r.ENU, r.DF);

  r.NF = (0.75 / r.PI) / (r.KF * r.KF2);
  if (n.INUC == 2) {
    ex.T3 = -0.5;
    ex.TAU3 = -1.0;
  } else {
    ex.T3 = 0.5;
    ex.TAU3 = 1.0;
  }
  r.ENU2 = r.ENU * r.ENU;
  return r;
}

Run setUp(const Deck& d) {
  const Run r = runConstants(d);

  // Lepton mass.
  rec::writeList(kEcho, {"final lepton mass=", r.ML * HBARC, "  MeV"});

  // Report files.
  for (const rec::Channel& c : {kRdravo, kMusigx, kFormf, kIntegx}) rec::open(c, c.file, false);

  // Banners and headers, with the option code runConstants settled.
  hashBanner(kMusigx);
  hashBanner(kScreen);
  rec::writeList(kMusigx, {"# T_mu,  e_nu (MeV) dsigma/dT_mu (x 1e-42 cm2/MeV) "});
  rec::writeFormFactorBlock(kFormf, r.RPIV, r.formFactors.option);
  rec::announceOption(kScreen, r.formFactors.option.IFF);

  // Internal-momentum grid and Fermi energy.
  rec::writeList(kEcho, {"pfermi=", r.KF * HBARC, r.exchange.SK * HBARC, r.exchange.NPK});
  rec::writeList(kEcho, {"tfermi=", (r.EF - r.M) * HBARC});

  // Flux table: a flat flux of 1 from E_nu up to 300 MeV.
  double E = r.ENU;
  for (int32_t i = 0; i < r.NFLUX; ++i) {
    rec::writeList(kEcho, {E * HBARC, r.FLUX});
    rec::writeList(kScreen, {E * HBARC, r.FLUX});
    E = E + r.DF;
  }
  rec::writeList(kScreen, {" average flux=", r.FLUX});
  rec::writeList(kEcho, {"flux total=", r.FLUX});
  return r;
}

void closeReports() {
  for (int unit : kClosedAtEnd) rec::close(unit);
}

}  // namespace dravo
