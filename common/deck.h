#pragma once
// The deck skeleton that tovan and dravo share: 29 records of titles, names and
// value records in one fixed order, echoed to the echo file as understood.
#include <functional>
#include <string>

namespace rec {

// Fixed-length texts of the deck (blank-padded): the title buffer and the
// name fields, which are echoed and serve nothing else.
struct DeckNames {
  std::string IPIVOT = std::string(60, ' ');
  std::string OUTFILE = std::string(26, ' ');
  std::string INFILE = std::string(26, ' ');
  std::string FIL1 = std::string(26, ' ');
  std::string FIL2 = std::string(26, ' ');
  std::string FIL3 = std::string(26, ' ');
  std::string FIL4 = std::string(26, ' ');
  std::string FIL5 = std::string(26, ' ');
  std::string FIL6 = std::string(26, ' ');
};

// Where a program keeps its deck and its echo.
struct DeckFiles {
  int deckUnit;          // channel of the deck, opened by the caller
  int echoUnit;          // channel of the echo file
  const char* echoName;  // opened (without the must-exist flag) right after record 3
};

// Reads records 1 to 29 in order, echoing titles and names; every value record
// (6, 8, 10, 12, 17, 29) is handed to valueRecord, which reads it from the deck
// channel and writes its echo.
void readDeckSkeleton(const DeckFiles& files, DeckNames& names,
                      const std::function<void(int record)>& valueRecord);

}  // namespace rec
