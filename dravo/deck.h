#pragma once
// dravo's input deck "dravo.in": 37 records read once at the start of the
// run and echoed to "dravo.out". Records 1-29 follow the deck skeleton shared
// with tovan; records 30-37 hold the couplings and weights of the currents.
#include <cstdint>
#include <string>

#include "common/deck.h"
#include "dravo/blocks.h"

namespace dravo {

// Deck values as read (energies and momenta in MeV). Every item starts at
// zero, so an item its record leaves unchanged is 0. AXMASS (record 6 item 5)
// goes straight into slot 10 of ffactors; DEFLUX and record 17 item 2 into
// num.
struct Deck {
  rec::DeckNames names;
  // record 6
  double ZNUC = 0, R6_2 = 0, R6_3 = 0, R6_4 = 0, FACMIN = 0;
  // record 8; INUC holds its absolute value once the nucleon is settled
  int32_t R8_1 = 0, R8_2 = 0, R8_3 = 0;
  double R8_4 = 0;
  int32_t IFF = 0, IFLAG = 0, INUC = 0;
  double SNU = 0;
  // record 10
  double TLMIN = 0, TLMAX = 0, DTL = 0, PBSEL = 0, PFERMI = 0, XMLEP = 0;
  // record 12
  double ENU = 0, ESHIFT = 0, DXQ = 0;
  // record 17
  int32_t NEF = 0;
  double R17_4 = 0, R17_5 = 0;
  int32_t IDEBUG = 0, NPK = 0, ICONTA = 0, ICONTB = 0;
  // record 29
  int32_t R29_1 = 0, R29_2 = 0, ICC = 0, IOMBAR = 0;
  double MUS = 0, GAS = 0;
  // records 31, 33, 35, 37
  double CPLT[6] = {0, 0, 0, 0, 0, 0};
  double WGTA[6] = {0, 0, 0, 0, 0, 0};
  double CPLS[6] = {0, 0, 0, 0, 0, 0};
  double WGTB[6] = {0, 0, 0, 0, 0, 0};
  // reaction label, chosen between reading and echoing record 8
  std::string RPIV = std::string(20, ' ');
};

// The nucleon index settles the mass and the label: |INUC| = 2 takes the
// neutron mass, then a negative index is replaced by its absolute value and
// keeps the proton mass. Returns the label for IFLAG and SNU.
std::string settleNucleon(int32_t& INUC, int32_t IFLAG, double SNU, cons& c);

// The current operator ICC: |ICC| must be 1 or 2.
bool validICC(int32_t ICC);
// The standard-error line of a deck rejected for its ICC.
std::string iccRejection(int32_t ICC);

// Opens "dravo.in" on channel 1 (it must exist), reads the 37 records and
// writes the echo to "dravo.out" on channel 13, which stays open. Settles
// the nucleon mass in cons and fills num and slot 10 of ffactors. A deck
// whose ICC is not valid is rejected right after record 29 has been echoed:
// one line on standard error, every channel closed, exit status 2.
Deck readDeck(Blocks& b);

}  // namespace dravo
