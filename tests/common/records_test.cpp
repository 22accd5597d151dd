// Channels, files and the two ends of a run. Each test works in a fresh
// temporary directory; the fatal end and the signal handlers run in a child
// process (death tests) and are checked by their standard-error lines, their
// end and the files they leave.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "common/records.h"
#include "tests/common/files.h"

namespace fs = std::filesystem;

namespace {

using Channels = ScratchDir;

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

// The earlier run's lines are gone as soon as this run writes its first
// line, not only when the channel is closed: a run killed before its end
// leaves no tail of the earlier run behind its own lines.
TEST_F(Channels, FirstWriteCutsTheEarlierRun) {
  spit("r.out", "an earlier run's line\nand another\n");
  rec::open(20, "r.out", false);
  EXPECT_EQ(slurp("r.out"), "an earlier run's line\nand another\n");
  rec::writeList(20, {"new"});
  EXPECT_EQ(slurp("r.out"), "");  // this run's line is still held
  rec::close(20);
  EXPECT_EQ(slurp("r.out"), " new\n");
}

// A report name that is a link to a file not there yet creates the file the
// link points to, as a plain missing name does.
TEST_F(Channels, ReportNameLinkedToAMissingFileCreatesIt) {
  fs::create_directory("target");
  fs::create_symlink("target/r.out", "r.out");
  rec::open(20, "r.out", false);
  rec::writeList(20, {"through the link"});
  rec::close(20);
  EXPECT_EQ(slurp("target/r.out"), " through the link\n");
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

// Records that fill the channel's buffer many times over, and one record
// longer than the whole buffer, reach the file whole and in order.
TEST_F(Channels, ManyRecordsAndOneLongerThanTheBuffer) {
  std::string want;
  rec::open(20, "r.out", false);
  for (int i = 0; i < 20000; ++i) {
    rec::writeFixed(20, "(i5,E13.5)", {i, 0.5 * i});
    want += rec::formatFixed(rec::parseLayout("(i5,E13.5)"), {i, 0.5 * i})[0] + "\n";
  }
  std::vector<rec::Value> many(30000, rec::Value(2.25));
  rec::writeFixed(20, "(7E13.5)", many);
  for (const std::string& l : rec::formatFixed(rec::parseLayout("(7E13.5)"), many)) want += l + "\n";
  rec::writeList(20, {"after"});
  want += " after\n";
  rec::close(20);
  EXPECT_GT(want.size(), 300000u);
  EXPECT_EQ(slurp("r.out"), want);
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

// A run that ends through the fatal end: the files it starts with, what it
// does, the standard-error lines it must end with, and the files it leaves.
struct FatalCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  std::function<void()> body;
  const char* stderrPattern;
  std::vector<std::pair<std::string, std::string>> leaves;
};

void readOneDouble(const char* deck) {
  rec::open(1, deck, true);
  double d;
  rec::readList(1, {d});
}

const std::string kOld = "this older content is longer than the new one\n";

std::vector<FatalCase> fatalCases() {
  return {
      {"missing deck", {}, [] { rec::open(1, "zeb.in", true); },
       "^open: No such file or directory\napparent state: unit 1 named zeb.in\n"
       "lately writing direct unformatted external IO\n$",
       {}},
      {"end of the deck inside a title line", {{"zeb.in", "only one line\n"}},
       [] {
         rec::open(1, "zeb.in", true);
         std::string t;
         rec::readLine(1, "(60A)", t, 60);
         rec::readLine(1, "(60A)", t, 60);
       },
       "^fmt: end of file\napparent state: unit 1 named zeb.in\nlast format: \\(60A\\)\n"
       "lately reading sequential formatted external IO\n$",
       {}},
      {"deck that is a directory", {},
       [] {
         fs::create_directory("zeb.in");
         rec::open(1, "zeb.in", true);
         std::string t;
         rec::readLine(1, "(60A)", t, 60);
       },
       "^fmt: Is a directory\napparent state: unit 1 named zeb.in\nlast format: \\(60A\\)\n"
       "lately reading sequential formatted external IO\n$",
       {}},
      {"empty deck; the report written before is flushed and cut",
       {{"pelmora.in", ""}, {"report.out", kOld}},
       [] {
         rec::open(30, "report.out", false);
         rec::writeList(30, {"written"});
         rec::open(10, "pelmora.in", false);
         double x;
         rec::readList(10, {x});
       },
       "^list in: end of file\napparent state: unit 10 named pelmora.in\n"
       "last format: list io\nlately reading direct formatted external IO\n$",
       {{"report.out", " written\n"}}},
      {"read after the end mark", {{"a.in", "1 2 3"}},  // last line without line end: read, then the mark
       [] {
         rec::open(1, "a.in", true);
         double a, b, c;
         rec::readList(1, {a, b, c});
         rec::readList(1, {a});
       },
       "^read start: end of file\napparent state: unit 1 named a.in\n", {}},
      {"point in an integer item", {{"b.in", "1.0\n"}},
       [] {
         rec::open(1, "b.in", true);
         int32_t i;
         rec::readList(1, {i});
       },
       "^invalid integer: read unexpected character\n", {}},
      {"zero repeat count", {{"c.in", "0*3\n"}}, [] { readOneDouble("c.in"); },
       "^bad repetition count: incomprehensible list input\n", {}},
      {"not a number", {{"d.in", "x\n"}}, [] { readOneDouble("d.in"); },
       "^invalid number: incomprehensible list input\n", {}},
      {"exponent without digits", {{"e.in", "1e+\n"}}, [] { readOneDouble("e.in"); },
       "^exponent field: incomprehensible list input\n", {}},
      {"sign after the digits of an integer, without exponent digits", {{"f.in", "5-\n"}},
       [] {
         rec::open(1, "f.in", true);
         int32_t i;
         rec::readList(1, {i});
       },
       "^exponent field: incomprehensible list input\n", {}},
      {"report name that is a directory", {},
       [] {
         fs::create_directory("sigma.out");
         rec::open(40, "sigma.out", false);
       },
       "^open: Is a directory\napparent state: unit 40 named sigma.out\n"
       "lately writing direct unformatted external IO\n$",
       {}},
      // The failed channel is disconnected before the closing, so the
      // channels after it are still written, and no second-fatal notice
      // follows for it.
      {"report on a full device, found at the closing", {{"later.out", kOld}},
       [] {
         rec::open(20, "/dev/full", false);
         rec::writeList(20, {"lost"});
         rec::open(30, "later.out", false);
         rec::writeList(30, {"kept"});
         rec::closeAll();
       },
       "^write: No space left on device\napparent state: unit 20 named /dev/full\n"
       "last format: list io\nlately writing direct formatted external IO\n$",
       {{"later.out", " kept\n"}}},
      // A different channel failing during the closing gets the notice; the
      // channels after it are still closed with their lines.
      {"a second full device during the closing", {},
       [] {
         rec::open(20, "/dev/full", false);
         rec::writeFixed(20, "(A)", {"lost"});
         rec::open(21, "/dev/full", false);
         rec::writeList(21, {"lost too"});
         rec::open(30, "later.out", false);
         rec::writeList(30, {"kept"});
         rec::closeAll();
       },
       "^write: No space left on device\napparent state: unit 20 named /dev/full\n"
       "last format: list io\nlately writing sequential formatted external IO\n"
       "Internal error: a fatal error was already reported; aborting\n$",
       {{"later.out", " kept\n"}}},
      // A standard stream closed when the run starts: the deck opened next
      // must not take its descriptor, and writing to it is a write failure.
      {"standard output closed at the start", {{"deck.in", "1.5\n"}},
       [] {
         ::close(1);
         rec::startRun();
         readOneDouble("deck.in");
         rec::writeList(6, {"to the screen"});
       },
       "^write: Bad file descriptor\napparent state: unit 6 \\(unnamed\\)\n"
       "last format: list io\nlately writing direct formatted external IO\n$",
       {{"deck.in", "1.5\n"}}},
  };
}

TEST_F(Channels, FatalEnds) {
  for (const FatalCase& c : fatalCases()) {
    SCOPED_TRACE(c.name);
    for (const auto& f : c.files) spit(f.first, f.second);
    auto run = [&]() {
      rec::startRun();
      c.body();
      rec::stop();
    };
    EXPECT_EXIT(run(), ::testing::KilledBySignal(SIGABRT), c.stderrPattern);
    for (const auto& f : c.leaves) EXPECT_EQ(slurp(f.first), f.second) << f.first;
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
  }
}

TEST_F(Channels, StopWithAndWithoutMessage) {
  auto withMessage = [&]() {
    rec::startRun();
    rec::writeList(40, {"line"});
    rec::stop("hmmd: no such version");
  };
  EXPECT_EXIT(withMessage(), ::testing::ExitedWithCode(0),
              "^STOP hmmd: no such version statement executed\n$");
  EXPECT_EQ(slurp("fort.40"), " line\n");
  auto without = [&]() {
    rec::startRun();
    rec::stop();
  };
  EXPECT_EXIT(without(), ::testing::ExitedWithCode(0), "^$");
}

TEST_F(Channels, SignalHandlersWriteTheirLineAndClose) {
  struct Case { int sig; const char* line; bool exitOne; };
  const Case cases[] = {
      {SIGINT, "Interrupt", true},          {SIGTERM, "Killed", true},
      {SIGQUIT, "Quit signal", false},      {SIGFPE, "Floating Exception", false},
      {SIGTRAP, "Trace trap", false},       {SIGABRT, "IOT Trap", false},
  };
  for (const Case& c : cases) {
    spit("fort.50", kOld);
    auto body = [&]() {
      rec::startRun();
      rec::writeList(50, {"before the signal"});
      raise(c.sig);
    };
    std::string want = std::string("^") + c.line + "\n$";
    if (c.exitOne)
      EXPECT_EXIT(body(), ::testing::ExitedWithCode(1), want) << c.line;
    else
      EXPECT_EXIT(body(), ::testing::KilledBySignal(SIGABRT), want) << c.line;
    EXPECT_EQ(slurp("fort.50"), " before the signal\n") << c.line;
  }
}

}  // namespace
