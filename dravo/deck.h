#pragma once
// dravo's input deck "dravo.in": 37 records read once at the start of the
// run and echoed to "dravo.out". Records 1-29 follow the deck skeleton shared
// with tovan; records 30-37 hold the couplings and weights of the currents.
#include <cstdint>
#include <string>

#include "common/constants.h"
#include "common/deck.h"
#include "common/ffcore.h"

namespace dravo {

// Nucleon masses in fm^-1 (938.3 MeV and 939.6 MeV over hbar*c) and hbar*c.
using phys::HBARC;
using phys::kNeutronMass;
using phys::kProtonMass;

// Deck values as read (energies and momenta in MeV). Every item starts at
// zero, so an item its record leaves unchanged is 0. The run constants
// (dravo/run.h) derive everything else from them.
struct Deck {
  rec::DeckNames names;
  // record 6
  double ZNUC = 0, R6_2 = 0, R6_3 = 0, R6_4 = 0, AXMASS = 0, FACMIN = 0;
  // record 8; INUC as read (the echo shows its absolute value)
  int32_t R8_1 = 0, R8_2 = 0, R8_3 = 0;
  double R8_4 = 0;
  int32_t IFF = 0, IFLAG = 0, INUC = 0;
  double SNU = 0;
  // record 10
  double TLMIN = 0, TLMAX = 0, DTL = 0, PBSEL = 0, PFERMI = 0, XMLEP = 0;
  // record 12
  double ENU = 0, ESHIFT = 0, DXQ = 0;
  // record 17: DEFLUX is the flux-table energy step; item 2 is read and used
  // by nobody
  double DEFLUX = 0, R17_2 = 0;
  int32_t NEF = 0;
  double R17_4 = 0, R17_5 = 0;
  int32_t IDEBUG = 0, NPK = 0, ICONTA = 0, ICONTB = 0;
  // record 29
  int32_t R29_1 = 0, R29_2 = 0, ICC = 0, IOMBAR = 0;
  double MUS = 0, GAS = 0;
  // records 31 and 35: the couplings of the time and of the space
  // form-factor call, vector beta_0, beta_3, beta_8 then axial gamma_0,
  // gamma_3, gamma_8 as the records hold them
  ff::Couplings CPLT = {{0, 0, 0}, {0, 0, 0}};
  ff::Couplings CPLS = {{0, 0, 0}, {0, 0, 0}};
  // records 33 and 37: the weights of the six flavour currents of the
  // exchange terms, time components and spatial currents
  double WGTA[6] = {0, 0, 0, 0, 0, 0};
  double WGTB[6] = {0, 0, 0, 0, 0, 0};
};

// The nucleon index settles the mass, the index and the label: |INUC| = 2
// takes the neutron mass, then a negative index is replaced by its absolute
// value and keeps the proton mass.
struct Nucleon {
  int32_t INUC = 1;    // |INUC|, in 32-bit wrap-around
  double M = kProtonMass;
  std::string RPIV;    // reaction label for IFLAG and SNU
};
Nucleon settleNucleon(int32_t INUC, int32_t IFLAG, double SNU);

// The current operator ICC: |ICC| must be 1 or 2.
bool validICC(int32_t ICC);
// The standard-error line of a deck rejected for its ICC.
std::string iccRejection(int32_t ICC);

// Opens "dravo.in" on channel 1 (it must exist), reads the 37 records and
// writes the echo to "dravo.out" on channel 13, which stays open. A deck
// whose ICC is not valid is rejected right after record 29 has been echoed:
// one line on standard error, every channel closed, exit status 2.
Deck readDeck();

}  // namespace dravo
