#pragma once
// pelmora: inclusive (e,e') cross sections of four nuclei in the superscaling
// model, over a scan of the energy transfer. The stages of the run as plain
// functions; main.cpp calls them in order.

#include <cstdint>
#include <string>

#include "pelmora/npiff.h"

namespace pelmora {

// The three value records of "pelmora.in".
struct Deck {
  int32_t ITARG = 0;  // nucleus code, row of NUCTAB (1 to 4)
  double EINC = 0;    // incident electron energy, MeV
  double QANG = 0;    // >= 0: fixed momentum transfer q (MeV); < 0: fixed angle |QANG| degrees
  double WMIN = 0;    // first energy transfer of the scan, MeV
  double WMAX = 0;    // last energy transfer, MeV
  double WSTEP = 0;   // step, MeV
};

// One row of the nucleus table.
struct Nucleus {
  double ANUC = 0;    // mass number
  double ZNUC = 0;    // protons
  double PFERMI = 0;  // Fermi momentum, MeV
  double ESHIFT = 0;  // energy shift of the scaling variable, MeV
};

// Model of npiff that the program uses.
constexpr int32_t IMODEL = 8;

// Row ITARG of the nucleus table (12C, 16O, 40Ca, 56Fe). False, and row left
// alone, for a code outside 1 to 4.
bool nucleusRow(int32_t itarg, Nucleus& row);

// Number of energy transfers of the scan: the truncation of
// ((WMAX - WMIN) + WSTEP)/WSTEP; 0 or negative (a zero step, a NaN or an
// infinite limit included) means no point.
int32_t scanPoints(double wmin, double wmax, double wstep);

// Everything one energy transfer gives; the first six are the printed columns.
struct Point {
  double wGeV = 0;      // energy transfer, GeV
  double sigma = 0;     // d2sigma/dOmega dE', nb/sr/GeV
  double psip = 0;      // scaling variable shifted by ESHIFT
  double f = 0;         // superscaling function of psip (0 below 1e-80)
  double q = 0;         // momentum transfer, MeV
  double thetaDeg = 0;  // scattering angle, degrees
  double psi = 0;       // unshifted scaling variable
  double sigmaMott = 0; // Mott cross section, MeV^-2
  double RL = 0;        // single-nucleon longitudinal response
  double RT = 0;        // single-nucleon transverse response
};

// The cross section at energy transfer w (MeV). etaF = PFERMI/938.5.
Point crossSection(const Deck& deck, const Nucleus& nuc, double etaF, const jamasa& jm,
                   double w);

// Output on standard output.
void writeHeader();        // the ten comment lines
void writeColumnHeader();  // two empty lines and the column names
void writePoint(const Point& p);

// Deck input on kDeck (opened by the caller).
void readDeck(Deck& deck);

// The standard-error line of a deck rejected for a nucleus code with no row.
std::string nucleusRejection(int32_t itarg);

}  // namespace pelmora
