/*
 * Ends a run on an input/output error: the diagnostic lines go to standard error, connected
 * channels are flushed and closed, then SIGABRT kills the process. fatal() reports whatever diag
 * holds, so its callers set that first; failChannel() fills in the channel's part itself and drops
 * the channel. programmingError() skips the closing, so records still held in buffers are not
 * written.
 */
#include "common/fatal.h"

#include <signal.h>

#include <cstdlib>
#include <cstring>

#include "common/channels.h"
#include "common/contract.h"

namespace rec {

DiagnosticState diag;

namespace {

bool inFatal = false;
const char kSecondFatal[] = "Internal error: a fatal error was already reported; aborting\n";

}  // namespace

void abortNow() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGABRT, &sa, nullptr);
  sigset_t abrt;
  sigemptyset(&abrt);
  sigaddset(&abrt, SIGABRT);
  // A SIGABRT blocked by the caller would stay pending, and raise() would return with the process
  // still running.
  sigprocmask(SIG_UNBLOCK, &abrt, nullptr);
  raise(SIGABRT);
  std::abort();
}

void fatal(const char* context, const std::string& message) {
  // The run is ending: a handled signal now would only race with the closing.
  blockHandledSignals();
  // The flag is never cleared, so a nested call stops here instead of starting the closing loop
  // again.
  if (inFatal) {
    rawWrite(2, kSecondFatal, sizeof kSecondFatal - 1);
    abortNow();
  }
  inFatal = true;
  std::string lines = std::string(context) + ": " + message + "\n";
  if (diag.standard || diag.unit < 0)
    lines += "apparent state: unit " + std::to_string(diag.unit) + " (unnamed)\n";
  else
    lines += "apparent state: unit " + std::to_string(diag.unit) + " named " + diag.name + "\n";
  if (diag.layout) lines += std::string("last format: ") + diag.layout + "\n";
  lines += std::string("lately ") + (diag.reading ? "reading" : "writing") + " " +
           (diag.sequential ? "sequential" : "direct") + " " +
           (diag.formatted ? "formatted" : "unformatted") + " external IO\n";
  rawWrite(2, lines.data(), lines.size());
  // A second failure while closing gets one notice, and the remaining channels
  // are still closed, so that no other file loses the lines the run wrote.
  bool noticed = false;
  for (int u = 0; u < kChannels; ++u) {
    // Unconnected channels return true, so they never cause the notice.
    if (!closeChannelOrDrop(u) && !noticed) {
      rawWrite(2, kSecondFatal, sizeof kSecondFatal - 1);
      noticed = true;
    }
  }
  abortNow();
}

void failChannel(int unit, const char* context, const std::string& message) {
  const Channel& ch = channels[unit];
  // Copied before dropChannel(), which resets the channel and clears its name and standard flag.
  diag.unit = unit;
  diag.name = ch.name;
  diag.standard = ch.standard;
  dropChannel(unit);
  fatal(context, message);
}

void failChannel(int unit, const char* context, int err) {
  failChannel(unit, context, std::string(std::strerror(err)));
}

void programmingError(const char* what) {
  static const char head[] = "record layer misused: ";
  rawWrite(2, head, sizeof head - 1);
  rawWrite(2, what, std::strlen(what));
  rawWrite(2, "\n", 1);
  abortNow();
}

}  // namespace rec
