#pragma once
// The fatal input/output end of a run: the diagnostic lines on standard
// error, every channel closed with its output written, then the abort signal.
#include <string>

namespace rec {

// What the diagnostic reports about the run.
struct DiagnosticState {
  int unit = -1;
  std::string name;              // file name of that channel, empty for a standard stream
  bool standard = false;
  const char* layout = nullptr;  // current layout, or nullptr when none is set
  bool reading = false;          // direction of the last statement started
  bool sequential = false;       // a fixed-width write or whole-line read has started
  bool formatted = false;        // any statement has started
};
extern DiagnosticState diag;

// The fatal end with a context word and its message, for the channel that diag
// names. A second fatal error during the closing writes a fixed notice and
// aborts at once.
[[noreturn]] void fatal(const char* context, const std::string& message);
// A channel whose transfer the system failed (err: the system's error number):
// the channel is disconnected without writing its held bytes, so the fatal
// closing does not meet the failure again, and the run ends as fatal() does.
[[noreturn]] void failChannel(int unit, const char* context, int err);
// The same with a message of its own ("endfile": "truncation failed in endfile").
[[noreturn]] void failChannel(int unit, const char* context, const std::string& message);

// Ends the process through the abort signal with its default action.
// Async-signal-safe.
[[noreturn]] void abortNow();

}  // namespace rec
