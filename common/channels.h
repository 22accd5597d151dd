#pragma once
// The table of channels 0 to 99 (internal to the record layer): each
// connected channel's file descriptor, name, marks, its deck reader and its
// output buffer.
//
// Output is kept in a buffer of fixed size per channel. A statement's lines
// are appended whole and only then counted as written, so that a signal
// handler that writes the counted bytes always leaves a file that ends at the
// end of a record. Everything that changes what the handler reads (the
// descriptor, the buffer, the file position, the connection itself) is done
// with the handled signals blocked; the hot path, appending a record inside
// the buffer, needs no system call.
#include <atomic>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "common/listread.h"

namespace rec {

constexpr int kChannels = 100;

struct Channel {
  bool connected = false;
  bool standard = false;     // standard error, input or output: never closed or cut
  bool regular = false;      // a regular file: the only kind that is cut
  bool pipeBothWays = false; // a FIFO opened for reading and writing
  int fd = -1;
  std::string name;
  volatile std::sig_atomic_t writeMark = 0;
  bool endMark = false;
  bool lineFlush = false;    // written out at the end of every statement (stderr, a terminal)
  int openError = 0;         // a standard stream that was closed at the start: EBADF
  std::unique_ptr<LineSource> input;  // created at the first read

  // Output: bytes [0, held) of out are complete records not yet written;
  // written counts the bytes already in the file since the connection.
  char* out = nullptr;  // the buffer, allocated at the first write
  std::atomic<size_t> held{0};
  long long written = 0;
};

extern Channel channels[kChannels];

// The signal handler reads the count of held bytes while the run may be
// changing it: it must be a plain lock-free load.
static_assert(std::atomic<size_t>::is_always_lock_free, "held-byte count must be lock-free");

// Installs the signal handlers (signals.cpp).
void installSignalHandlers();
// Blocks the handled signals for the rest of the process (the fatal end).
void blockHandledSignals();
// Blocks the handled signals for its lifetime (signals.cpp).
class SignalBlock {
 public:
  SignalBlock();
  ~SignalBlock();
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;
 private:
  sigset_t old_;
};

// Connects a standard stream at the start of the run.
void connectStandard(int unit, int fd);
// Opens a file: with mustExist for reading only, a missing file being the
// fatal "open" error; without it for reading and writing, a missing file
// created empty. Any failure is the fatal "open" error.
void openChannel(int unit, const std::string& name, bool mustExist);
// Makes a channel ready for its first read: a FIFO opened for reading and
// writing holds its own write end and would never meet the end of its input,
// so it is opened again for reading only.
void prepareFirstRead(Channel& ch);
// The connected channel, default-named "fort.N" when it was not.
Channel& channelFor(int unit);
// Appends the lines of one statement, each with its line end, as one record.
void putRecord(int unit, Channel& ch, const std::vector<std::string>& lines);
// Writes the held records of a channel to its file.
void flushChannel(int unit, Channel& ch);
// Flushes, cuts after the last written byte when the write mark is set, and
// disconnects. A failure is the fatal end (the failed channel disconnected
// first).
void closeChannel(int unit);
// The fatal closing's close: as closeChannel, but a failure disconnects the
// channel and returns false, so that the other channels are still closed.
bool closeChannelOrDrop(int unit);
// The signal handlers' close: the held records written and the file cut as
// closeChannel does, failures ignored, the descriptor left open for the exit.
// Async-signal-safe.
void writeOutOnSignal(Channel& ch);
// Disconnects a channel without writing its held bytes (a channel that failed).
void dropChannel(int unit);
// Writes n bytes on a descriptor, ignoring failures: the lines of the fatal end
// and of the signal handlers. Async-signal-safe.
void rawWrite(int fd, const char* p, size_t n);

}  // namespace rec
