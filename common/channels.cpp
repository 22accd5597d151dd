#include "common/channels.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/contract.h"
#include "common/fatal.h"

namespace rec {

Channel channels[kChannels];

namespace {

constexpr size_t kOutBuffer = 64 * 1024;

// Forgets everything about a channel; its descriptor is already closed or
// was a standard stream. Called with the handled signals blocked.
void reset(Channel& ch) {
  ch.connected = false;
  ch.standard = false;
  ch.regular = false;
  ch.pipeBothWays = false;
  ch.fd = -1;
  ch.name.clear();
  ch.writeMark = 0;
  ch.endMark = false;
  ch.lineFlush = false;
  ch.openError = 0;
  ch.input.reset();
  delete[] ch.out;
  ch.out = nullptr;
  ch.held.store(0);
  ch.written = 0;
}

// The file's size, or -1 when it is not known.
long long sizeOf(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// A transfer the system failed: the context word of the fatal end and the
// system's error number (0: none; the failed cut reports its own message).
struct Failure {
  const char* context = nullptr;
  int err = 0;
  explicit operator bool() const { return context != nullptr; }
};

// Cuts a written file at the position after its last written byte, when the
// file reaches beyond it. Called with the handled signals blocked.
Failure cutAtPosition(Channel& ch) {
  if (ch.standard || !ch.regular) return {};
  long long end = ch.written + static_cast<long long>(ch.held.load());
  if (sizeOf(ch.fd) > end && ftruncate(ch.fd, static_cast<off_t>(end)) != 0) return {"endfile", 0};
  return {};
}

// After a write that stopped part way through p[0, done): a regular file
// (standard output sent to a file too) is cut back to the end of the last
// complete line it received.
void cutBackToLineEnd(int fd, const char* p, size_t done) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  size_t keep = done;
  while (keep > 0 && p[keep - 1] != '\n') --keep;
  off_t at = lseek(fd, 0, SEEK_CUR);
  off_t partial = static_cast<off_t>(done - keep);
  if (at >= partial) {
    int ignored = ftruncate(fd, at - partial);
    (void)ignored;
  }
}

// Writes bytes of a statement's records on the channel's descriptor. After a
// failure the file is cut back to its last complete line, so that even a full
// disk or a file-size limit leaves whole lines. Called with the handled signals
// blocked.
Failure writeBytes(Channel& ch, const char* p, size_t n) {
  size_t done = 0;
  while (done < n) {
    ssize_t got = write(ch.fd, p + done, n - done);
    if (got > 0) {
      done += static_cast<size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    int err = got < 0 ? errno : EIO;
    if (done > 0) cutBackToLineEnd(ch.fd, p, done);
    return {"write", err};
  }
  ch.written += static_cast<long long>(n);
  return {};
}

Failure flushHeld(Channel& ch) {
  if (ch.held.load() == 0) return {};
  Failure f = writeBytes(ch, ch.out, ch.held.load());
  if (!f) ch.held.store(0);
  return f;
}

// Flushes, cuts and closes a channel; on a failure the channel is left for
// the caller to drop.
Failure closeHeld(Channel& ch) {
  if (Failure f = flushHeld(ch)) return f;
  if (!ch.standard) {
    if (ch.writeMark)
      if (Failure f = cutAtPosition(ch)) return f;
    int fd = ch.fd;
    ch.fd = -1;
    if (close(fd) != 0 && errno != EINTR) return {"write", errno};
  }
  return {};
}

[[noreturn]] void fail(int unit, Failure f) {
  if (f.err == 0) failChannel(unit, f.context, std::string("truncation failed in endfile"));
  failChannel(unit, f.context, f.err);
}

// Keeps a descriptor away from 0, 1 and 2, so that a file the run opens never
// takes the place of a standard stream that was closed when the run started.
int awayFromStandard(int fd) {
  if (fd < 0 || fd > 2) return fd;
  int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  int err = errno;
  close(fd);
  errno = err;
  return moved;
}

}  // namespace

void rawWrite(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t got = write(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    p += got;
    n -= static_cast<size_t>(got);
  }
}

namespace {

// Connects a channel to an open descriptor, with the handled signals blocked.
Channel& connect(int unit, int fd, const std::string& name) {
  Channel& ch = channels[unit];
  reset(ch);
  ch.connected = true;
  ch.fd = fd;
  ch.name = name;
  return ch;
}

}  // namespace

void connectStandard(int unit, int fd) {
  SignalBlock block;
  Channel& ch = connect(unit, fd, std::string());
  ch.standard = true;
  if (fcntl(fd, F_GETFD) < 0) ch.openError = EBADF;  // closed when the run started
  ch.lineFlush = unit == 0 || isatty(fd) == 1;
}

void openChannel(int unit, const std::string& name, bool mustExist) {
  if (channels[unit].connected) closeChannel(unit);
  diag.unit = unit;
  diag.name = name;
  diag.standard = false;
  bool created = false;
  int fd;
  if (mustExist) {
    // A deck: the programs only read it, so it is never opened for writing
    // (and a pipe given as the deck then ends when its writer closes it).
    fd = awayFromStandard(open(name.c_str(), O_RDONLY | O_CLOEXEC));
  } else {
    // An existing file at its start for reading and writing, not emptied; a
    // missing one created empty. A file that exists but may not be written is
    // the open error here, not a run that loses its lines later.
    fd = awayFromStandard(open(name.c_str(), O_RDWR | O_CLOEXEC));
    if (fd < 0 && errno == ENOENT) {
      fd = awayFromStandard(open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
      created = fd >= 0;
    }
  }
  if (fd < 0) fatal("open", std::strerror(errno));
  struct stat st;
  bool known = fstat(fd, &st) == 0;
  SignalBlock block;
  Channel& ch = connect(unit, fd, name);
  ch.regular = known && S_ISREG(st.st_mode);
  ch.pipeBothWays = known && S_ISFIFO(st.st_mode) && !mustExist;
  ch.writeMark = created ? 1 : 0;
}

void prepareFirstRead(Channel& ch) {
  if (!ch.pipeBothWays) return;
  // The FIFO's own write end is still open here, so this open does not wait.
  int fd = awayFromStandard(open(ch.name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd < 0) return;  // read as it is
  SignalBlock block;
  close(ch.fd);
  ch.fd = fd;
  ch.pipeBothWays = false;
}

Channel& channelFor(int unit) {
  require(unit >= 0 && unit < kChannels, "channel outside 0 to 99");
  Channel& ch = channels[unit];
  if (!ch.connected) openChannel(unit, "fort." + std::to_string(unit), false);
  return ch;
}

void putRecord(int unit, Channel& ch, const std::vector<std::string>& lines) {
  size_t need = 0;
  for (const std::string& l : lines) need += l.size() + 1;
  if (!ch.writeMark || !ch.out) {
    // The first write: the file is cut at the current position, so that it
    // never holds bytes of an earlier run behind this run's lines, even when
    // the run is killed before its channels are closed.
    SignalBlock block;
    if (ch.openError) fail(unit, {"write", ch.openError});
    if (!ch.out) ch.out = new char[kOutBuffer];
    if (!ch.writeMark) {
      if (Failure f = cutAtPosition(ch)) fail(unit, f);
      ch.writeMark = 1;
    }
  }
  size_t held = ch.held.load(std::memory_order_relaxed);
  if (held + need > kOutBuffer) {
    flushChannel(unit, ch);
    held = 0;
    if (need > kOutBuffer) {
      // A record longer than the buffer goes out at once, whole.
      std::string record;
      record.reserve(need);
      for (const std::string& l : lines) (record += l) += '\n';
      SignalBlock block;
      if (Failure f = writeBytes(ch, record.data(), record.size())) fail(unit, f);
      return;
    }
  }
  char* p = ch.out + held;
  for (const std::string& l : lines) {
    std::memcpy(p, l.data(), l.size());
    p += l.size();
    *p++ = '\n';
  }
  // Only now is the record counted: a signal handler never sees part of it.
  ch.held.store(held + need, std::memory_order_release);
  if (ch.lineFlush) flushChannel(unit, ch);
}

void flushChannel(int unit, Channel& ch) {
  if (!ch.connected || ch.held.load() == 0) return;
  SignalBlock block;
  if (Failure f = flushHeld(ch)) fail(unit, f);
}

void closeChannel(int unit) {
  Channel& ch = channels[unit];
  if (!ch.connected) return;
  SignalBlock block;
  if (Failure f = closeHeld(ch)) fail(unit, f);
  reset(ch);
}

bool closeChannelOrDrop(int unit) {
  Channel& ch = channels[unit];
  if (!ch.connected) return true;
  SignalBlock block;
  bool ok = !closeHeld(ch);
  dropChannel(unit);
  return ok;
}

void writeOutOnSignal(Channel& ch) {
  if (!ch.connected) return;
  if (flushHeld(ch)) return;
  if (ch.writeMark) cutAtPosition(ch);
}

void dropChannel(int unit) {
  SignalBlock block;
  Channel& ch = channels[unit];
  if (!ch.connected) return;
  if (!ch.standard && ch.fd >= 0) close(ch.fd);
  reset(ch);
}

}  // namespace rec
