#pragma once
// The record layer: numbered channels connected to files of the working
// directory, the deck readers, the report writers and the two ends of a run
// (normal stop and fatal input/output end). The only way the programs touch
// files. Every input/output failure, reading or writing, ends the run through
// the fatal end; nothing is thrown past this interface.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/listread.h"
#include "common/writers.h"

namespace rec {

// Connects the run's handlers and the standard channels 0, 5 and 6. Call once,
// first thing in main.
void startRun();

// Connects a channel to a file of the working directory (trailing blanks of the
// name ignored). mustExist: a deck, opened for reading only, a missing file
// being the fatal "open" error; otherwise opened for reading and writing, a
// missing file created empty.
void open(int unit, const std::string& name, bool mustExist);
// Disconnects a channel, cutting a written file after its last written line.
void close(int unit);

// Whole-line reader: the next line's first n bytes into item (resized to n,
// blank-filled). layout is "(60A)" or "(26A)".
void readLine(int unit, const char* layout, std::string& item, size_t n);

// Free-format reader: fills some or all of the items from the next lines.
void readList(int unit, std::initializer_list<InItem> items);

// Fixed-width writer through a layout text.
void writeFixed(int unit, const char* layout, std::initializer_list<Value> values);
void writeFixed(int unit, const char* layout, const std::vector<Value>& values);
// Free-format writer; an empty list writes an empty line.
void writeList(int unit, std::initializer_list<Value> values);
void writeList(int unit, const std::vector<Value>& values);

// Normal end: with a message, "STOP <message> statement executed" on standard
// error first; then every channel closed in ascending order and exit status 0.
[[noreturn]] void stop(const std::string& message = std::string());
// Closes channels 0 to 99 as at a normal end, without exiting (the end of main).
void closeAll();

}  // namespace rec
