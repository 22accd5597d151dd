#pragma once
// A broken contract between a program and the record layer (a malformed
// layout text, a value of the wrong kind for its field, a channel number
// outside 0 to 99) is a programming error, never an input error: it is
// reported on standard error and the process aborts at once, without the
// fatal end of the run and without the handler's "IOT Trap".
namespace rec {

[[noreturn]] void programmingError(const char* what);

inline void require(bool ok, const char* what) {
  if (!ok) programmingError(what);
}

}  // namespace rec
