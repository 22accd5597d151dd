/*
 * Writes everything that precedes the scan and closes the channels after it. writeRunHeader opens
 * the reports first, then writes the banners and run parameters, settles the form-factor option
 * and uses it for both the form-factor block and the screen announcement. The settled option goes
 * back to main, which passes it to the scan, so header and computation work with the same one.
 */
#include "tovan/header.h"

#include <string>
#include <vector>

#include "common/records.h"
#include "common/report.h"

namespace tovan {

void openReports() {
  for (const rec::Channel& c : kReports) rec::open(c, c.file, false);
}

void writeRunParameters(int unit, const Deck& d, bool screen) {
  // The rules differ in length, 41 dashes here and 42 at the end, so one shared string would
  // change the output.
  rec::writeList(unit, {std::string(41, '-')});
  rec::writeList(unit, {" Fermi Momentum=", d.PFERMI, "  MeV  "});
  rec::writeList(unit, {" Binding Energy=", d.ESHIFT, "  MeV  "});
  rec::writeList(unit, {" energy incident=", d.EINC, screen ? "  MeV  " : "  MeV"});
  rec::writeList(unit, {" values of response functions given for  "});
  rec::writeList(unit, {"    w=", d.WMIN, "   MeV"});
  rec::writeList(unit, {" to w=", d.WMAX, "   MeV "});
  rec::writeList(unit, {"(or the values constrained by kinematics)"});
  rec::writeList(unit, {" in steps of ", d.WSTEP, " MeV  "});
  rec::writeList(unit, {" Ef integration done in ", d.NEF, "  steps "});
  rec::writeList(unit, {std::string(42, '-')});
}

// Built during static initialisation, so initialisers of globals in other source files cannot rely
// on it being ready.
const std::string kTovanProgramLine = rec::padded(" -  Program - TOVAN -", 40);

ff::Option writeRunHeader(const Deck& d) {
  openReports();

  rec::writeBanner(kScreen, rec::BannerForm::Blank, kTovanProgramLine);
  rec::writeBanner(kInclus, rec::BannerForm::Blank, kTovanProgramLine);

  rec::writeBanner(kSigma, rec::BannerForm::Hash, kTovanProgramLine);
  rec::writeList(kSigma, std::vector<rec::Value>{});
  rec::writeList(kSigma, {"# w (GeV)  dsigma/dOmega (nbarn/GeV/sr2) "});

  writeRunParameters(kInclus, d, false);
  writeRunParameters(kScreen, d, true);

  const ff::Option opt = ff::settleOption(d.IFF);
  rec::writeFormFactorBlock(kFormf, d.RPIV, opt);

  rec::writeList(kNeutron, {std::string(38, '-')});
  rec::writeList(kNeutron, {" Funciones de Respuesta para el caso ", d.RPIV});
  rec::writeList(kNeutron, {std::string(53, '-')});
  rec::writeList(kNeutron, {" Pm (MeV)  ispf2   mb2      RL        RT         RLT",
                            "      RTT       RATT   "});
  rec::writeList(kNeutron, {std::string(53, '-')});
  rec::writeList(kNeutron, {std::string(38, '-')});

  rec::writeList(kSigcc1, {" cross section sig_cc1 of de Forest in fm2 ", d.RPIV});
  rec::writeList(kSigcc1, {"  pm    gamma  phi  theta  cc1", "    L       T           LT"});
  rec::writeList(kSigcc1, {std::string(49, '-')});

  rec::announceOption(kScreen, opt.IFF);
  return opt;
}

// Must follow the scan, because processOmega writes to several of these channels up to its last ω.
void closeReports() {
  for (int unit : kClosedAtEnd) rec::close(unit);
}

}  // namespace tovan
