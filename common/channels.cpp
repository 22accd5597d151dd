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
  ch.fd = -1;
  ch.name.clear();
  ch.writeMark = 0;
  ch.endMark = false;
  ch.lineFlush = false;
  ch.openError = 0;
  ch.input.reset();
  delete[] ch.out;
  ch.out = nullptr;
  ch.capacity = 0;
  ch.held.store(0);
  ch.written = 0;
}

// The file's size, or -1 when it is not known.
long long sizeOf(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// Cuts a written file at the position after its last written byte, when the
// file reaches beyond it. Called with the handled signals blocked.
void cutAtPosition(int unit, Channel& ch) {
  if (ch.standard || !ch.regular) return;
  long long end = ch.written + static_cast<long long>(ch.held.load());
  if (sizeOf(ch.fd) > end && ftruncate(ch.fd, static_cast<off_t>(end)) != 0)
    failChannel(unit, "endfile", std::string("truncation failed in endfile"));
}

// Writes bytes of a statement's records on the channel's descriptor. After a
// failure the file is cut back to its last complete line, so that even a full
// disk or a file-size limit leaves whole lines. Called with the handled signals
// blocked.
void writeBytes(int unit, Channel& ch, const char* p, size_t n) {
  if (ch.openError) failChannel(unit, "write", ch.openError);
  size_t done = 0;
  while (done < n) {
    ssize_t got = write(ch.fd, p + done, n - done);
    if (got > 0) {
      done += static_cast<size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    int err = got < 0 ? errno : EIO;
    if (ch.regular && done > 0) {
      size_t keep = done;
      while (keep > 0 && p[keep - 1] != '\n') --keep;
      int ignored = ftruncate(ch.fd, static_cast<off_t>(ch.written + static_cast<long long>(keep)));
      (void)ignored;
    }
    failChannel(unit, "write", err);
  }
  ch.written += static_cast<long long>(n);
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

void connectStandard(int unit, int fd) {
  SignalBlock block;
  Channel& ch = channels[unit];
  reset(ch);
  ch.connected = true;
  ch.standard = true;
  ch.fd = fd;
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
      fd = awayFromStandard(open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      created = fd >= 0;
    }
  }
  if (fd < 0) fatal("open", std::strerror(errno));
  struct stat st;
  bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  SignalBlock block;
  Channel& ch = channels[unit];
  reset(ch);
  ch.connected = true;
  ch.regular = regular;
  ch.fd = fd;
  ch.name = name;
  ch.writeMark = created ? 1 : 0;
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
    if (ch.openError) failChannel(unit, "write", ch.openError);
    if (!ch.out) {
      ch.out = new char[kOutBuffer];
      ch.capacity = kOutBuffer;
    }
    if (!ch.writeMark) {
      cutAtPosition(unit, ch);
      ch.writeMark = 1;
    }
  }
  size_t held = ch.held.load(std::memory_order_relaxed);
  if (held + need > ch.capacity) {
    flushChannel(unit, ch);
    held = 0;
    if (need > ch.capacity) {
      // A record longer than the buffer goes out at once, whole.
      std::string record;
      record.reserve(need);
      for (const std::string& l : lines) (record += l) += '\n';
      SignalBlock block;
      writeBytes(unit, ch, record.data(), record.size());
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
  writeBytes(unit, ch, ch.out, ch.held.load());
  ch.held.store(0);
}

void closeChannel(int unit) {
  Channel& ch = channels[unit];
  if (!ch.connected) return;
  SignalBlock block;
  flushChannel(unit, ch);
  if (!ch.standard) {
    if (ch.writeMark) cutAtPosition(unit, ch);
    if (close(ch.fd) != 0 && errno != EINTR) {
      int err = errno;
      ch.fd = -1;
      failChannel(unit, "write", err);
    }
  }
  reset(ch);
}

void dropChannel(int unit) {
  SignalBlock block;
  Channel& ch = channels[unit];
  if (!ch.connected) return;
  if (!ch.standard && ch.fd >= 0) close(ch.fd);
  reset(ch);
}

}  // namespace rec
