// The statements of the record layer: each read or write names its channel,
// sets what the fatal diagnostic reports, and hands its lines to the channel.
#include "common/records.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/channels.h"
#include "common/fatal.h"

namespace rec {

namespace {

// Start of a statement: the channel and direction it reports if it fails.
Channel& startStatement(int unit, bool reading, const char* layout, bool sequential) {
  diag.formatted = true;
  diag.reading = reading;
  // Set but not cleared here, so a free-format statement keeps the value left by an earlier one.
  if (sequential) diag.sequential = true;
  diag.layout = layout;
  Channel& ch = channelFor(unit);
  diag.unit = unit;
  diag.name = ch.name;
  diag.standard = ch.standard;
  return ch;
}

LineSource& inputOf(Channel& ch) {
  // The mark is left by a statement that succeeded but met the end of the file while finishing its
  // line. The next read on the channel ends here, before any input is touched.
  if (ch.endMark) fatal("read start", "end of file");
  // The source is made at the first read and kept with the channel, because its buffer may hold
  // bytes of later lines; a new one per statement would lose them.
  if (!ch.input) {
    prepareFirstRead(ch);
    ch.input = std::make_unique<LineSource>(ch.fd);
  }
  ch.writeMark = 0;
  return *ch.input;
}

// The end of a read statement: a failure of the system under the statement's
// context word, or one of the reader's own errors.
void endRead(Channel& ch, const LineSource& in, ReadResult r, const char* context) {
  // Tested before the status because a failed read looks like the end of the file to the readers:
  // the status would be EndOfFile, or even Ok when the failure came while skipping the rest of the
  // line.
  if (in.error() != 0) fatal(context, std::strerror(in.error()));
  // The error cases carry no break; they rely on fatal not returning.
  switch (r.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::EndOfFile: fatal(context, "end of file");
    case ReadStatus::BadRepeat: fatal("bad repetition count", "incomprehensible list input");
    case ReadStatus::InvalidNumber: fatal("invalid number", "incomprehensible list input");
    case ReadStatus::ExponentField: fatal("exponent field", "incomprehensible list input");
    case ReadStatus::InvalidInteger: fatal("invalid integer", "read unexpected character");
  }
  if (r.metEnd) ch.endMark = true;
}

// Removes trailing blanks only, so a name of nothing but blanks becomes empty.
std::string trimmed(const std::string& name) {
  size_t end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

}  // namespace

// The handlers go in last because they walk the channels, which are connected by then.
void startRun() {
  diag = DiagnosticState();
  connectStandard(0, STDERR_FILENO);
  connectStandard(5, STDIN_FILENO);
  connectStandard(6, STDOUT_FILENO);
  installSignalHandlers();
}

void open(int unit, const std::string& name, bool mustExist) {
  openChannel(unit, trimmed(name), mustExist);
}

void close(int unit) {
  if (unit < 0 || unit >= kChannels) return;
  closeChannel(unit);
}

void readLine(int unit, const char* layout, std::string& item, size_t n) {
  Channel& ch = startStatement(unit, true, layout, true);
  LineSource& in = inputOf(ch);
  endRead(ch, in, readLineFrom(in, item, n), "fmt");
  // Drops the pointer to the caller's text once the statement is complete, so later diagnostics do
  // not refer to it.
  diag.layout = nullptr;
}

void readList(int unit, std::initializer_list<InItem> items) {
  Channel& ch = startStatement(unit, true, "list io", false);
  LineSource& in = inputOf(ch);
  endRead(ch, in, readListFrom(in, items.begin(), items.size()), "list in");
}

void writeFixed(int unit, const char* layout, const std::vector<Value>& values) {
  Channel& ch = startStatement(unit, false, layout, true);
  // Parsing and formatting finish before putRecord is entered, and a layout used repeatedly is
  // parsed once.
  putRecord(unit, ch, formatFixed(parseLayout(layout), values));
  diag.layout = nullptr;
}

void writeFixed(int unit, const char* layout, std::initializer_list<Value> values) {
  writeFixed(unit, layout, std::vector<Value>(values));
}

void writeList(int unit, const std::vector<Value>& values) {
  Channel& ch = startStatement(unit, false, "list io", false);
  putRecord(unit, ch, formatList(values));
}

void writeList(int unit, std::initializer_list<Value> values) {
  writeList(unit, std::vector<Value>(values));
}

void closeAll() {
  for (int u = 0; u < kChannels; ++u) closeChannel(u);
}

void stop(const std::string& message) {
  // Has to come before closeAll, which closes channel 0 too. An empty message writes no line.
  if (!message.empty()) putRecord(0, channelFor(0), {"STOP " + message + " statement executed"});
  closeAll();
  std::exit(0);
}

}  // namespace rec
