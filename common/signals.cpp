// The signal handlers of a run: one line on standard error, every channel's
// complete records written and its file cut as at a normal end, then exit
// status 1 (interrupt, termination) or the abort signal. The handler reads only
// what the record layer changes with these signals blocked or through the
// atomic count of held bytes, and calls only async-signal-safe functions.
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "common/channels.h"
#include "common/fatal.h"

namespace rec {

namespace {

const int kHandled[] = {SIGINT, SIGQUIT, SIGTERM, SIGFPE, SIGTRAP, SIGABRT};

sigset_t handledSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kHandled) sigaddset(&set, sig);
  return set;
}

const sigset_t kHandledSet = handledSet();

void onSignal(int sig) {
  const char* line = "";
  bool exitOne = false;
  switch (sig) {
    case SIGINT: line = "Interrupt\n"; exitOne = true; break;
    case SIGTERM: line = "Killed\n"; exitOne = true; break;
    case SIGQUIT: line = "Quit signal\n"; break;
    case SIGFPE: line = "Floating Exception\n"; break;
    case SIGTRAP: line = "Trace trap\n"; break;
    case SIGABRT: line = "IOT Trap\n"; break;
    default: break;
  }
  rawWrite(2, line, std::strlen(line));
  for (Channel& ch : channels) writeOutOnSignal(ch);
  if (exitOne) _exit(1);
  abortNow();
}

void install(int sig, bool unlessIgnored) {
  struct sigaction old;
  if (unlessIgnored && sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = onSignal;
  sa.sa_mask = kHandledSet;  // one handler at a time
  sa.sa_flags = SA_RESETHAND;
  sigaction(sig, &sa, nullptr);
}

}  // namespace

void blockHandledSignals() { sigprocmask(SIG_BLOCK, &kHandledSet, nullptr); }

SignalBlock::SignalBlock() { sigprocmask(SIG_BLOCK, &kHandledSet, &old_); }
SignalBlock::~SignalBlock() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

void installSignalHandlers() {
  install(SIGINT, true);
  install(SIGQUIT, true);
  install(SIGTERM, false);
  install(SIGFPE, false);
  install(SIGTRAP, false);
  install(SIGABRT, false);
}

}  // namespace rec
