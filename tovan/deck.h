#pragma once
// tovan's input deck "zeb.in": 29 records read once at the start of the run,
// echoed to "zeb.out".
#include <cstdint>
#include <string>

#include "common/deck.h"

namespace tovan {

// Deck values as read (energies and momenta in MeV, angles in degrees).
// Every item starts at zero, so an item its record leaves unchanged is 0.
struct Deck {
  rec::DeckNames names;
  // record 6
  double ZNUC = 0, ANUC = 0, R6_3 = 0, R6_4 = 0, FACMIN = 0;
  // record 8
  int32_t R8_1 = 0, R8_2 = 0, R8_3 = 0;
  double R8_4 = 0;
  int32_t IFF = 0, IFLAG = 0, INUC = 0;
  double SNU = 0;
  // record 10
  double WMIN = 0, WMAX = 0, WSTEP = 0, QANG = 0, PFERMI = 0, EPB = 0;
  // record 12
  double EINC = 0, ESHIFT = 0, R12_3 = 0;
  // record 17
  double R17_1 = 0, R17_2 = 0;
  int32_t NEF = 0;
  double R17_4 = 0, R17_5 = 0;
  int32_t IDEBUG = 0;
  // record 29
  int32_t R29_1 = 0, R29_2 = 0, ICC = 0, R29_4 = 0;
  double MUS = 0, GAS = 0;
  // reaction label, chosen between reading and echoing record 8
  std::string RPIV = std::string(20, ' ');
};

// Which form of the program runs: the current one, or the earlier form whose
// record 6 holds four values (no FACMIN).
enum class Form { Current, Earlier };

// Opens "zeb.in" on channel 1 (it must exist), reads the 29 records and writes
// the echo to "zeb.out" on channel 13, which stays open.
Deck readDeck(Form form = Form::Current);

}  // namespace tovan
