// Channels, files and the two ends of a run. Each test works in a fresh
// temporary directory; the fatal end and the signal handlers run in a child
// process (death tests) and are checked by their standard-error lines, their
// end and the files they leave.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/records.h"
#include "tests/common/files.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own working directory, so bare names such as fort.36 land there. Tests plant
// input with spit, drive the channels by number, and compare the bytes left behind through slurp.
// Runs that end the process are lambdas handed to EXPECT_EXIT: they execute in a forked child,
// begin with startRun, and leave files that the parent can read afterwards because both share the
// directory.
class Channels : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "fast");  // fork: the child shares the working directory
    old_ = fs::current_path();
    // mkdtemp overwrites the six X's in place, so the template has to be a writable array and not
    // a string literal.
    char tmpl[] = "/tmp/records-test-XXXXXX";
    dir_ = mkdtemp(tmpl);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Channels belong to the process, not to the fixture, so one left open would carry over into
    // the next test. Closing a number that was never opened does nothing, which lets the loop
    // sweep them blindly.
    for (int u = 1; u < 100; ++u)
      if (u != 5 && u != 6) rec::close(u);
    // Leave the directory before deleting it; otherwise the next SetUp would ask for a current
    // path that no longer exists.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path old_;
  std::string dir_;
};

TEST_F(Channels, ReportFileHoldsExactlyWhatTheRunWrote) {
  // The old text is 44 bytes and the new one 13, so a file that was overwritten but not cut would
  // show a leftover tail.
  spit("r.out", "old line 1\nold line 2\nold line 3\nold line 4\n");
  rec::open(20, "r.out   ", false);  // trailing blanks of the name are ignored
  rec::writeList(20, {"new", 1});
  rec::writeFixed(20, "(F5.1)", {2.5});
  rec::close(20);
  EXPECT_EQ(slurp("r.out"), " new 1\n  2.5\n");
}

TEST_F(Channels, FileOpenedAndNeverWrittenKeepsItsContents) {
  spit("keep.out", "kept\n");
  // Opening alone must not truncate: the old contents go only once something is written. A missing
  // file is still created, empty.
  rec::open(21, "keep.out", false);
  rec::close(21);
  EXPECT_EQ(slurp("keep.out"), "kept\n");
  rec::open(22, "fresh.out", false);
  rec::close(22);
  EXPECT_TRUE(fs::exists("fresh.out"));
  EXPECT_EQ(fs::file_size("fresh.out"), 0u);
  rec::close(77);  // never opened: nothing happens
  EXPECT_FALSE(fs::exists("fort.77"));
}

TEST_F(Channels, UnopenedChannelWritesToDefaultNamedFile) {
  spit("fort.36", "an older and longer content\nsecond\n");
  rec::writeList(36, {"warning", 1.5});
  // An empty list still produces a record, a bare line end.
  rec::writeList(38, {});
  rec::close(36);
  rec::close(38);
  EXPECT_EQ(slurp("fort.36"), " warning  1.5\n");
  EXPECT_EQ(slurp("fort.38"), "\n");
}

TEST_F(Channels, DeckIsReadRecordByRecord) {
  spit("deck.in", "title line\n1 2\n3\nname\n");
  rec::open(1, "deck.in", true);
  std::string title, name;
  double a = 0, b = 0, c = 0;
  rec::readLine(1, "(60A)", title, 60);
  // The line "1 2" fills a and b, and the list runs on to the next line for c. The read then
  // leaves the deck at the start of the line holding the name.
  rec::readList(1, {a, b, c});
  rec::readLine(1, "(26A)", name, 26);
  EXPECT_EQ(title, "title line" + std::string(50, ' '));
  EXPECT_EQ(c, 3.0);
  EXPECT_EQ(name, "name" + std::string(22, ' '));
}

TEST_F(Channels, MissingDeckIsTheFatalOpenError) {
  auto run1 = [&]() {
      rec::startRun();
      // With true as the last argument a missing file is fatal and is not created, unlike
      // fresh.out above, opened with false.
      rec::open(1, "zeb.in", true);
  };
  EXPECT_EXIT(run1(),
      ::testing::KilledBySignal(SIGABRT),
      "^open: No such file or directory\napparent state: unit 1 named zeb.in\n"
      "lately writing direct unformatted external IO\n$");
  EXPECT_FALSE(fs::exists("zeb.in"));
}

// The first title read uses up the only line, so the second meets the end of the file. The pattern
// is a regular expression, hence the escaped parentheses around the format.
TEST_F(Channels, EndOfDeckInsideTitleLine) {
  spit("zeb.in", "only one line\n");
  auto run2 = [&]() {
      rec::startRun();
      rec::open(1, "zeb.in", true);
      std::string t;
      rec::readLine(1, "(60A)", t, 60);
      rec::readLine(1, "(60A)", t, 60);
  };
  EXPECT_EXIT(run2(),
      ::testing::KilledBySignal(SIGABRT),
      "^fmt: end of file\napparent state: unit 1 named zeb.in\nlast format: \\(60A\\)\n"
      "lately reading sequential formatted external IO\n$");
}

TEST_F(Channels, FatalEndFlushesAndClosesEveryChannel) {
  spit("pelmora.in", "");
  spit("report.out", "this older content is longer than the new one\n");
  auto run3 = [&]() {
      rec::startRun();
      rec::open(30, "report.out", false);
      rec::writeList(30, {"written"});
      // A channel opened with false can still be read; its message then says direct where a deck
      // opened with true says sequential.
      rec::open(10, "pelmora.in", false);
      double x;
      rec::readList(10, {x});
  };
  EXPECT_EXIT(run3(),
      ::testing::KilledBySignal(SIGABRT),
      "^list in: end of file\napparent state: unit 10 named pelmora.in\n"
      "last format: list io\nlately reading direct formatted external IO\n$");
  // The failure was on channel 10, yet the line buffered for channel 30 must reach the disk and
  // replace the longer old text.
  EXPECT_EQ(slurp("report.out"), " written\n");
}

TEST_F(Channels, ReadAfterTheEndMarkAndBadValues) {
  spit("a.in", "1 2 3");  // last line without line end: read normally, then the end mark
  auto run4 = [&]() {
      rec::startRun();
      rec::open(1, "a.in", true);
      double a, b, c;
      rec::readList(1, {a, b, c});
      // The end was already met by the previous read, so this one fails before looking for a
      // value: "read start" instead of "list in".
      rec::readList(1, {a});
  };
  EXPECT_EXIT(run4(),
      ::testing::KilledBySignal(SIGABRT), "^read start: end of file\napparent state: unit 1 named a.in\n");
  spit("b.in", "1.0\n");
  auto run5 = [&]() {
      rec::startRun();
      rec::open(1, "b.in", true);
      int32_t i;
      // The same text would be accepted for a double; an integer item stops at the decimal point.
      rec::readList(1, {i});
  };
  EXPECT_EXIT(run5(),
      ::testing::KilledBySignal(SIGABRT), "^invalid integer: read unexpected character\n");
  spit("c.in", "0*3\n");
  auto run6 = [&]() {
      rec::startRun();
      rec::open(1, "c.in", true);
      double d;
      rec::readList(1, {d});
  };
  EXPECT_EXIT(run6(),
      ::testing::KilledBySignal(SIGABRT), "^bad repetition count: incomprehensible list input\n");
  spit("d.in", "x\n");
  auto run8 = [&]() {
    rec::startRun();
    rec::open(1, "d.in", true);
    double d;
    rec::readList(1, {d});
  };
  EXPECT_EXIT(run8(), ::testing::KilledBySignal(SIGABRT), "^invalid number: incomprehensible list input\n");
  spit("e.in", "1e+\n");
  auto run9 = [&]() {
    rec::startRun();
    rec::open(1, "e.in", true);
    double d;
    rec::readList(1, {d});
  };
  EXPECT_EXIT(run9(), ::testing::KilledBySignal(SIGABRT), "^exponent field: incomprehensible list input\n");
}

TEST_F(Channels, DeckThatMayNotBeWrittenIsStillRead) {
  spit("ro.in", "4.5\n");
  // Without the owner's write bit, opening must not insist on write access.
  fs::permissions("ro.in", fs::perms::owner_read | fs::perms::group_read);
  rec::open(1, "ro.in", true);
  double d = 0;
  rec::readList(1, {d});
  rec::close(1);
  EXPECT_EQ(d, 4.5);
}

TEST_F(Channels, StopWithAndWithoutMessage) {
  auto run7 = [&]() {
      rec::startRun();
      rec::writeList(40, {"line"});
      rec::stop("hmmd: no such version");
  };
  EXPECT_EXIT(run7(),
      ::testing::ExitedWithCode(0), "^STOP hmmd: no such version statement executed\n$");
  // A regular stop also has to write out what the channels still hold.
  EXPECT_EQ(slurp("fort.40"), " line\n");
  auto run8 = [&]() {
      rec::startRun();
      rec::stop();
  };
  EXPECT_EXIT(run8(),
      ::testing::ExitedWithCode(0), "^$");
}

TEST_F(Channels, SignalHandlersWriteTheirLineAndClose) {
  // exitOne separates the two endings: interrupt and terminate leave with status 1, the other
  // signals end in an abort.
  struct Case { int sig; const char* line; bool exitOne; };
  const Case cases[] = {
      {SIGINT, "Interrupt", true},          {SIGTERM, "Killed", true},
      {SIGQUIT, "Quit signal", false},      {SIGFPE, "Floating Exception", false},
      {SIGTRAP, "Trace trap", false},       {SIGABRT, "IOT Trap", false},
  };
  for (const Case& c : cases) {
    // Removes the previous case's file, so the text checked below can only come from this child.
    fs::remove("fort.50");
    auto body = [&]() {
      rec::startRun();
      rec::writeList(50, {"before the signal"});
      raise(c.sig);
    };
    // Anchored at both ends, so the handler's line must be all of standard error. For SIGABRT this
    // also means the handler runs once, although the process then dies of that same signal.
    std::string want = std::string("^") + c.line + "\n$";
    if (c.exitOne)
      EXPECT_EXIT(body(), ::testing::ExitedWithCode(1), want) << c.line;
    else
      EXPECT_EXIT(body(), ::testing::KilledBySignal(SIGABRT), want) << c.line;
    EXPECT_EQ(slurp("fort.50"), " before the signal\n") << c.line;
  }
}

}  // namespace
