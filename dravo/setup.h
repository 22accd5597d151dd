#pragma once
// The run set-up of dravo, between the deck and the loops: the lepton mass,
// the report files with their banners and headers, the form-factor option
// code, the conversion to internal units, the internal-momentum grid, the
// Fermi energy, the flux table and the loop constants.
#include <cstdint>
#include <string>

#include "dravo/deck.h"
#include "dravo/run.h"

namespace dravo {

// dravo's program line of the banner (its "#" form as written).
extern const std::string kDravoProgramLine;

// The internal-momentum grid over [0, k_F]: for NPK > 0 the recounted, even
// number of intervals and the step k_F/NPK with the guarded end SK/3 + k_F;
// otherwise step 0 and NPK unchanged.
struct MomentumGrid {
  int32_t NPK = 0;
  double SK = 0;
  double KG = 0;
};
MomentumGrid momentumGrid(double KF, int32_t NPK);

// Number of rows of the flux table from E_nu in steps of DF up to 300 MeV
// (guard fraction 4); 0 when not a positive integer.
int32_t fluxRows(double ENU, double DF);

// The run constants from the deck (no output): nucleon settled, units
// converted, option code settled, grids counted, loop constants formed.
Run runConstants(const Deck& d);

// Everything after the deck, in the order of the run: writes the lepton-mass
// line, opens "rdravo.out", "musigx.out", "formf.out" and "integx.out",
// writes the banners and headers (option code included), the "pfermi=",
// "tfermi=" and flux-table lines, and returns the run constants.
Run setUp(const Deck& d);

// The end of the run: closes the channels of kClosedAtEnd in their order (the
// never-opened ones are left alone).
void closeReports();

}  // namespace dravo
