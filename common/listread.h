#pragma once
// The free-format reader and the whole-line reader on a source of lines,
// without channels: errors come back as codes, which the record layer turns
// into the fatal end of the run.
#include <cstddef>
#include <cstdio>
#include <string>

#include "common/records.h"

namespace rec {

// A source of lines: the deck file, or a text in memory for tests.
class LineSource {
 public:
  explicit LineSource(FILE* f) : file_(f) {}
  explicit LineSource(std::string text) : text_(std::move(text)), fromText_(true) {}
  ~LineSource();
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  static constexpr int kEnd = -1;  // end of the file
  // The character at offset k of the rest of the current line; '\n' stands
  // for the line end and kEnd for the end of the file.
  int peek(size_t k = 0);
  // Takes one character (a '\n' moves to the next line).
  int get();

 private:
  bool load();  // makes the next line current; false at the end of the file
  FILE* file_ = nullptr;
  std::string text_;
  size_t textPos_ = 0;
  bool fromText_ = false;
  char* raw_ = nullptr;
  size_t rawCap_ = 0;
  std::string line_;      // current line without its line end
  bool loaded_ = false;   // a current line is held
  bool newline_ = false;  // the current line ends with a line feed
  size_t pos_ = 0;
};

enum class ReadStatus {
  Ok,              // the statement is complete
  EndOfFile,       // the file ended before the list was served
  BadRepeat,       // "bad repetition count"
  InvalidNumber,   // "invalid number"
  ExponentField,   // "exponent field"
  InvalidInteger,  // "invalid integer"
};

struct ReadResult {
  ReadStatus status = ReadStatus::Ok;
  bool metEnd = false;  // skipping the rest of the last line met the end of the file
};

// One free-format statement: serves the items in order and skips the rest of
// the last line.
ReadResult readListFrom(LineSource& in, const InItem* items, size_t count);

// One whole-line statement: the next line's first n bytes into item.
// EndOfFile when the file ends before n bytes and before a line end.
ReadResult readLineFrom(LineSource& in, std::string& item, size_t n);

}  // namespace rec
