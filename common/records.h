#pragma once
// The record layer: numbered channels connected to files of the working
// directory, the deck readers, the report writers and the two ends of a run
// (normal stop and fatal input/output end). The only way the programs touch
// files.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/format.h"

namespace rec {

// Connects the run's handlers and the standard channels 0, 5 and 6. Call once,
// first thing in main.
void startRun();

// Connects a channel to a file of the working directory (trailing blanks of the
// name ignored). mustExist: a missing file is the fatal "open" error.
void open(int unit, const std::string& name, bool mustExist);
// Disconnects a channel, cutting a written file after its last written line.
void close(int unit);

// Whole-line reader: the next line's first n bytes into item (resized to n,
// blank-filled). layout is "(60A)" or "(26A)".
void readLine(int unit, const char* layout, std::string& item, size_t n);

// One item of the free-format reader, bound to the variable it fills.
struct InItem {
  enum Kind { Int, Dbl } kind;
  void* p;
  InItem(int32_t& v) : kind(Int), p(&v) {}
  InItem(double& v) : kind(Dbl), p(&v) {}
};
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
