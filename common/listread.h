#pragma once
// The free-format reader and the whole-line reader on a source of bytes,
// without channels: errors come back as codes, which the record layer turns
// into the fatal end of the run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rec {

// One item of the free-format reader, bound to the variable it fills.
struct InItem {
  enum Kind { Int, Dbl } kind;
  void* p;
  InItem(int32_t& v) : kind(Int), p(&v) {}
  InItem(double& v) : kind(Dbl), p(&v) {}
};

// The bytes of a deck, read through a buffer of fixed size so that a line of
// any length costs no more memory than the buffer: the deck file (a file
// descriptor, also a pipe) or a text in memory for tests.
class LineSource {
 public:
  explicit LineSource(int fd);
  explicit LineSource(std::string text);

  static constexpr int kEnd = -1;  // end of the file, or a read the system failed
  // The next byte ('\n' is the line end), or kEnd.
  int peek() { return pos_ < len_ ? static_cast<unsigned char>(data_[pos_]) : peekSlow(); }
  // Takes the next byte.
  int get() {
    int c = peek();
    if (c != kEnd) ++pos_;
    return c;
  }
  // Skips the rest of the current line with its line end; true when the end
  // of the file came first.
  bool skipLine();
  // The system's error number of a failed read (kEnd was returned for it), or 0.
  // A statement that meets it ends as at the end of the file; the record layer
  // reports the system's error instead.
  int error() const { return error_; }

 private:
  int peekSlow();
  int fd_ = -1;
  std::string text_;
  std::vector<char> buffer_;
  const char* data_ = nullptr;
  size_t pos_ = 0;
  size_t len_ = 0;
  bool ended_ = false;
  int error_ = 0;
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

// One whole-line statement: the next line's first n bytes into item, the rest
// of the line skipped without being kept. EndOfFile when the file ends before
// n bytes and before a line end.
ReadResult readLineFrom(LineSource& in, std::string& item, size_t n);

}  // namespace rec
