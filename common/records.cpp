/*
 * Runs all numbered channels through one table, channels. Reads and writes begin in
 * startStatement, which notes in diag what the statement is and finds the channel, opening a
 * default file if none is connected. Reads then go through inputOf to a LineSource, and failRead
 * turns a bad status into fatal; writes format their values and hand whole lines to putLines.
 * Normal, fatal and signal endings all close through closeChannel, which cuts a written file at
 * its current position. startRun has to come first, so that the standard channels and handlers are
 * in place.
 */
#include "common/records.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/listread.h"

namespace rec {

namespace {

constexpr int kChannels = 100;

struct Channel {
  bool connected = false;
  bool standard = false;  // standard error, input or output: never closed or cut
  FILE* file = nullptr;
  std::string name;
  // Set by putLines and when the open creates the file, cleared by a read; closeChannel cuts the
  // file only while it is set, so a file last read keeps its full length.
  bool writeMark = false;
  // Set when a read succeeded but ran into the end of the file; the next read on the channel is
  // then fatal in inputOf.
  bool endMark = false;
  std::unique_ptr<LineSource> input;  // created at the first read
};

Channel channels[kChannels];

// What the fatal diagnostic reports about the run.
struct DiagnosticState {
  int unit = -1;
  std::string name;          // file name of that channel, empty for a standard stream
  bool standard = false;
  const char* layout = nullptr;  // current layout, or nullptr when none is set
  bool reading = false;      // direction of the last statement started
  bool sequential = false;   // a fixed-width write or whole-line read has started
  bool formatted = false;    // any statement has started
} diag;

// Closing the channels inside fatal can itself fail in the truncation and call fatal again; this
// flag turns that second call into a plain abort instead of a recursion.
bool inFatal = false;

void closeChannel(int unit);

[[noreturn]] void fatal(const char* context, const std::string& message) {
  if (inFatal) {
    std::fputs("Internal error: a fatal error was already reported; aborting\n", stderr);
    std::fflush(stderr);
    signal(SIGABRT, SIG_DFL);
    std::abort();
  }
  inFatal = true;
  std::fprintf(stderr, "%s: %s\n", context, message.c_str());
  if (diag.standard || diag.unit < 0)
    std::fprintf(stderr, "apparent state: unit %d (unnamed)\n", diag.unit);
  else
    std::fprintf(stderr, "apparent state: unit %d named %s\n", diag.unit, diag.name.c_str());
  if (diag.layout) std::fprintf(stderr, "last format: %s\n", diag.layout);
  std::fprintf(stderr, "lately %s %s %s external IO\n", diag.reading ? "reading" : "writing",
               diag.sequential ? "sequential" : "direct",
               diag.formatted ? "formatted" : "unformatted");
  std::fflush(stderr);
  for (int u = 0; u < kChannels; ++u) closeChannel(u);
  std::fflush(nullptr);
  // Without this reset the abort would run onSignal, which prints its own line and closes the
  // channels again.
  signal(SIGABRT, SIG_DFL);
  std::abort();
}

void connectStandard(int unit, FILE* f) {
  Channel& ch = channels[unit];
  ch.connected = true;
  ch.standard = true;
  ch.file = f;
  ch.name.clear();
}

// Opens without the must-exist flag: an existing file at its start for reading
// and writing (not emptied), a missing one created empty.
void openChannel(int unit, const std::string& name, bool mustExist) {
  // Stored before the attempt, so that a failed open reports this channel and name and not those
  // of the previous statement.
  diag.unit = unit;
  diag.name = name;
  diag.standard = false;
  FILE* f = std::fopen(name.c_str(), "r+");
  bool created = false;
  if (!f && errno == ENOENT) {
    if (!mustExist) {
      f = std::fopen(name.c_str(), "w+");
      created = f != nullptr;
    }
  } else if (!f) {
    // An existing file that may not be written (read-only file or file
    // system) is still opened for reading.
    int writeError = errno;
    f = std::fopen(name.c_str(), "r");
    if (!f && errno == ENOENT) errno = writeError;
  }
  if (!f) fatal("open", std::strerror(errno));
  Channel& ch = channels[unit];
  ch.connected = true;
  ch.standard = false;
  ch.file = f;
  ch.name = name;
  ch.writeMark = created;
  ch.endMark = false;
  ch.input.reset();
}

void closeChannel(int unit) {
  Channel& ch = channels[unit];
  if (!ch.connected) return;
  if (ch.standard) {
    if (ch.file != stdin) std::fflush(ch.file);
  } else {
    if (ch.writeMark) {
      // The cut works on the descriptor, so buffered text must reach the file before position and
      // size are compared. Writing 21 bytes over the start of a 100-byte file gives pos 21 and
      // size 100, and the last 79 bytes are cut off.
      std::fflush(ch.file);
      off_t pos = ftello(ch.file);
      struct stat st;
      if (pos >= 0 && fstat(fileno(ch.file), &st) == 0 && pos < st.st_size) {
        if (ftruncate(fileno(ch.file), pos) != 0) {
          diag.unit = unit;
          diag.name = ch.name;
          diag.standard = false;
          fatal("endfile", "truncation failed in endfile");
        }
      }
    }
    std::fclose(ch.file);
  }
  ch.connected = false;
  ch.standard = false;
  ch.file = nullptr;
  ch.name.clear();
  ch.writeMark = false;
  ch.endMark = false;
  ch.input.reset();
}

// An unconnected channel gets a default file, so unit 9 opens or creates fort.9. A number outside
// the table ends the run here, before it can index channels.
Channel& channelFor(int unit) {
  if (unit < 0 || unit >= kChannels) {
    std::fprintf(stderr, "channel %d is outside 0 to 99\n", unit);
    std::abort();
  }
  Channel& ch = channels[unit];
  if (!ch.connected) openChannel(unit, "fort." + std::to_string(unit), false);
  return ch;
}

// Start of a statement: the channel and direction it reports if it fails.
Channel& startStatement(int unit, bool reading, const char* layout, bool sequential) {
  // These are set before channelFor because opening the default file may already be fatal, and the
  // report must then describe this statement.
  diag.formatted = true;
  diag.reading = reading;
  if (sequential) diag.sequential = true;
  diag.layout = layout;
  Channel& ch = channelFor(unit);
  diag.unit = unit;
  diag.name = ch.name;
  diag.standard = ch.standard;
  return ch;
}

// The LineSource stays with the channel between statements, since it holds the current line and
// the position in it.
LineSource& inputOf(Channel& ch) {
  if (ch.endMark) fatal("read start", "end of file");
  if (!ch.input) ch.input = std::make_unique<LineSource>(ch.file);
  ch.writeMark = false;
  return *ch.input;
}

void failRead(ReadStatus s, bool listRead) {
  switch (s) {
    case ReadStatus::Ok: return;
    case ReadStatus::EndOfFile: fatal(listRead ? "list in" : "fmt", "end of file");
    case ReadStatus::BadRepeat: fatal("bad repetition count", "incomprehensible list input");
    case ReadStatus::InvalidNumber: fatal("invalid number", "incomprehensible list input");
    case ReadStatus::ExponentField: fatal("exponent field", "incomprehensible list input");
    case ReadStatus::InvalidInteger: fatal("invalid integer", "read unexpected character");
  }
}

void putLines(Channel& ch, const std::vector<std::string>& lines) {
  ch.writeMark = true;
  for (const std::string& l : lines) {
    std::fwrite(l.data(), 1, l.size(), ch.file);
    std::fputc('\n', ch.file);
  }
}

std::string trimmed(const std::string& name) {
  size_t end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// Signal handlers: one line on standard error, the channels closed as at a
// normal end, then exit status 1 or the abort signal.
void onSignal(int sig) {
  const char* line = "";
  bool exitOne = false;
  switch (sig) {
    case SIGINT: line = "Interrupt"; exitOne = true; break;
    case SIGTERM: line = "Killed"; exitOne = true; break;
    case SIGQUIT: line = "Quit signal"; break;
    case SIGFPE: line = "Floating Exception"; break;
    case SIGTRAP: line = "Trace trap"; break;
    case SIGABRT: line = "IOT Trap"; break;
    default: break;
  }
  ssize_t ignored = write(2, line, std::strlen(line));
  ignored = write(2, "\n", 1);
  (void)ignored;
  closeAll();
  if (exitOne) _exit(1);
  // SA_RESETHAND has restored the default only for the signal that arrived. After a SIGQUIT, say,
  // SIGABRT still leads here, so without this reset the abort would enter onSignal a second time.
  signal(SIGABRT, SIG_DFL);
  std::abort();
}

void install(int sig, bool unlessIgnored) {
  struct sigaction old;
  // A run started with the signal ignored, as shells do for some background jobs, goes on ignoring
  // it.
  if (unlessIgnored && sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND;
  sigaction(sig, &sa, nullptr);
}

}  // namespace

void startRun() {
  diag = DiagnosticState();
  // Connected before any statement runs; otherwise channelFor would find channel 6 free and send
  // its output to a file fort.6.
  connectStandard(0, stderr);
  connectStandard(5, stdin);
  connectStandard(6, stdout);
  install(SIGINT, true);
  install(SIGQUIT, true);
  install(SIGTERM, false);
  install(SIGFPE, false);
  install(SIGTRAP, false);
  install(SIGABRT, false);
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
  ReadResult r = readLineFrom(in, item, n);
  failRead(r.status, false);
  if (r.metEnd) ch.endMark = true;
  // Reached only on success, so a failing read still reports its layout, while a later failed open
  // prints no last format. The list statements leave "list io" in place.
  diag.layout = nullptr;
}

void readList(int unit, std::initializer_list<InItem> items) {
  Channel& ch = startStatement(unit, true, "list io", false);
  LineSource& in = inputOf(ch);
  ReadResult r = readListFrom(in, items.begin(), items.size());
  failRead(r.status, true);
  if (r.metEnd) ch.endMark = true;
}

void writeFixed(int unit, const char* layout, const std::vector<Value>& values) {
  Channel& ch = startStatement(unit, false, layout, true);
  putLines(ch, formatFixed(parseLayout(layout), values));
  diag.layout = nullptr;
}

void writeFixed(int unit, const char* layout, std::initializer_list<Value> values) {
  writeFixed(unit, layout, std::vector<Value>(values));
}

void writeList(int unit, const std::vector<Value>& values) {
  Channel& ch = startStatement(unit, false, "list io", false);
  putLines(ch, formatList(values));
}

void writeList(int unit, std::initializer_list<Value> values) {
  writeList(unit, std::vector<Value>(values));
}

void closeAll() {
  for (int u = 0; u < kChannels; ++u) closeChannel(u);
  std::fflush(nullptr);
}

void stop(const std::string& message) {
  // The line goes out before closeAll, because a failed cut there ends the run through fatal and
  // stop would not get back to it.
  if (!message.empty()) {
    std::fprintf(stderr, "STOP %s statement executed\n", message.c_str());
    std::fflush(stderr);
  }
  closeAll();
  std::exit(0);
}

}  // namespace rec
