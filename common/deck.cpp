/*
 * Walks the deck strictly forward, one read per record, so the order of the statements is itself
 * the deck's format. Titles all pass through the one IPIVOT buffer, each overwriting the last,
 * while names land in fields of their own. The callback has to take exactly its own record from
 * the deck channel, or the titles and names after it are read from the wrong records.
 */
#include "common/deck.h"

#include "common/records.h"

namespace rec {

namespace {

void readTitle(int unit, DeckNames& names) { readLine(unit, "(60A)", names.IPIVOT, 60); }
void readName(int unit, std::string& field) { readLine(unit, "(26A)", field, 26); }

}  // namespace

void readDeckSkeleton(const DeckFiles& files, DeckNames& names,
                      const std::function<void(int record)>& valueRecord) {
  const int in = files.deckUnit;
  const int echo = files.echoUnit;
  auto title = [&]() { readTitle(in, names); };
  auto titleEcho = [&]() {
    readTitle(in, names);
    writeList(echo, {names.IPIVOT});
  };

  title();                     // 1
  title();                     // 2
  readName(in, names.OUTFILE);  // 3
  // The echo opens only now, so records 1 to 3 leave no echo; its file name comes from echoName,
  // not from the OUTFILE just read.
  open(echo, files.echoName, false);
  titleEcho();                 // 4
  titleEcho();                 // 5
  valueRecord(6);
  titleEcho();                 // 7
  valueRecord(8);
  titleEcho();                 // 9
  valueRecord(10);
  titleEcho();                 // 11
  valueRecord(12);
  titleEcho();                 // 13
  readName(in, names.INFILE);  // 14
  writeFixed(echo, "(26A)", {names.INFILE});
  titleEcho();                 // 15
  titleEcho();                 // 16
  valueRecord(17);
  titleEcho();                 // 18
  readName(in, names.FIL1);    // 19
  readName(in, names.FIL2);    // 20
  writeList(echo, {names.FIL1});
  writeList(echo, {names.FIL2});
  titleEcho();                 // 21
  readName(in, names.FIL4);    // 22
  readName(in, names.FIL5);    // 23
  readName(in, names.FIL6);    // 24
  writeList(echo, {names.FIL4});
  writeList(echo, {names.FIL5});
  writeList(echo, {names.FIL6});
  titleEcho();                 // 25
  readName(in, names.FIL3);    // 26
  writeList(echo, {names.FIL3});
  titleEcho();                 // 27
  titleEcho();                 // 28
  valueRecord(29);
}

}  // namespace rec
