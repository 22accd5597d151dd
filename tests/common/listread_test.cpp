// The free-format reader and the whole-line reader on decks held in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "common/listread.h"

using namespace rec;

namespace {

// Reads three doubles from text; items start at -1 so that untouched ones show.
struct Three {
  double a = -1, b = -1, c = -1;
  ReadResult r;
};
Three readThree(LineSource& in) {
  Three t;
  InItem items[] = {t.a, t.b, t.c};
  t.r = readListFrom(in, items, 3);
  return t;
}
Three readThree(const std::string& text) {
  LineSource in(text);
  return readThree(in);
}

TEST(FreeFormatReader, SeparatorsNullsRepeatsAndSlash) {
  struct Case { const char* text; double a, b, c; };
  const Case cases[] = {
      {"1 2 3\n", 1, 2, 3},
      {"1,2,3\n", 1, 2, 3},
      {"1\t2 ,\t3\n", 1, 2, 3},
      {"1\n2\n\n3\n", 1, 2, 3},
      {"1,,3\n", 1, -1, 3},          // empty value between commas
      {"2*7.5 4\n", 7.5, 7.5, 4},
      {"3* \n", -1, -1, -1},         // three nulls
      {"1 / 5 6\n", 1, -1, -1},      // slash ends the list
      {"1\n,3\n", 1, -1, 3},         // a comma starting a line is a null
      {"1 2 3 this is a comment\n", 1, 2, 3},
      {"1 2 3", 1, 2, 3},            // last line without line end
      {"1.5-3 1.5D+03 2e2\n", 1.5e-3, 1.5e3, 200},
      {"-.5 +7. 1.25d-1\n", -0.5, 7, 0.125},
      {"2* 9\n", -1, -1, 9},         // "r*" before a blank: r nulls
      {"+, 4 5\n", -1, -1, 4},       // a sign alone before a comma is a null; no comma taken after it
      {"1 3*2\n", 1, 2, 2},          // repeat runs past the end of the list
      {"7 8 9\n10\n", 7, 8, 9},
  };
  for (const Case& c : cases) {
    Three t = readThree(c.text);
    ASSERT_EQ(t.r.status, ReadStatus::Ok) << c.text;
    EXPECT_EQ(t.a, c.a) << c.text;
    EXPECT_EQ(t.b, c.b) << c.text;
    EXPECT_EQ(t.c, c.c) << c.text;
  }
}

TEST(FreeFormatReader, NoCommaTakenAfterAnyNull) {
  LineSource in("3*,5\n");
  double v[4] = {-1, -1, -1, -1};
  InItem items[] = {v[0], v[1], v[2], v[3]};
  ASSERT_EQ(readListFrom(in, items, 4).status, ReadStatus::Ok);
  for (double x : v) EXPECT_EQ(x, -1);
}

TEST(FreeFormatReader, LeavesTheDeckAtTheStartOfTheNextLine) {
  LineSource in("1 2 3 4 5\n6 7 8\n/ trailing\n9,\n");
  Three first = readThree(in);
  EXPECT_EQ(first.c, 3);
  Three second = readThree(in);
  EXPECT_EQ(second.a, 6);
  EXPECT_EQ(second.c, 8);
  Three third = readThree(in);
  EXPECT_EQ(third.a, -1);
  Three fourth = readThree(in);
  EXPECT_EQ(fourth.r.status, ReadStatus::EndOfFile);  // 9 and a null, then the end
  EXPECT_EQ(fourth.a, 9);
}

TEST(FreeFormatReader, IntegerItems) {
  struct Case { const char* text; int32_t want; };
  const Case cases[] = {
      {"42\n", 42},
      {"-7\n", -7},
      {"+0012\n", 12},
      {"2147483647\n", 2147483647},
      {"2147483648\n", std::numeric_limits<int32_t>::min()},   // out of range
      {"-2147483649\n", std::numeric_limits<int32_t>::min()},
      // A sign directly after the digits starts the exponent, for an integer
      // item as for a double: "5+3" is one value, not 5 and then 3.
      {"5+3\n", 5000},
      {"10-1\n", 1},
      {"+25-1,\n", 2},        // 2.5 truncated toward zero
      {"1+0 9\n", 1},
  };
  for (const Case& c : cases) {
    LineSource in(c.text);
    int32_t v = 99;
    InItem items[] = {v};
    ASSERT_EQ(readListFrom(in, items, 1).status, ReadStatus::Ok) << c.text;
    EXPECT_EQ(v, c.want) << c.text;
  }
  LineSource mixed("7 7\n");
  int32_t i = 0;
  double d = 0;
  InItem items[] = {i, d};
  ASSERT_EQ(readListFrom(mixed, items, 2).status, ReadStatus::Ok);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(d, 7.0);
}

TEST(FreeFormatReader, ConversionIsCorrectlyRoundedAndKeepsFortyDigits) {
  Three t = readThree("0.1 -0 197.33\n");
  EXPECT_EQ(t.a, 0.1);
  EXPECT_TRUE(std::signbit(t.b));
  EXPECT_EQ(t.c, 197.33);
  // Digits beyond the fortieth: before the point each multiplies by ten,
  // after it they are ignored.
  std::string forty(40, '1');
  Three big = readThree(forty + "99 0." + forty + "99 " + "1" + std::string(45, '0') + "\n");
  EXPECT_EQ(big.a, std::strtod((forty + "00").c_str(), nullptr));
  EXPECT_EQ(big.b, std::strtod(("0." + forty).c_str(), nullptr));
  EXPECT_EQ(big.c, 1e45);
  Three exps = readThree("1e400 1e-400 1e00000001\n");
  EXPECT_EQ(exps.a, std::numeric_limits<double>::infinity());
  EXPECT_EQ(exps.b, 0.0);
  EXPECT_EQ(exps.c, 10.0);  // leading zeros of the exponent do not count
}

TEST(FreeFormatReader, FatalInputErrors) {
  struct Case { const char* text; bool integer; ReadStatus want; };
  const Case cases[] = {
      {"", false, ReadStatus::EndOfFile},
      {"1 2\n", false, ReadStatus::EndOfFile},
      {"abc\n", false, ReadStatus::InvalidNumber},
      {"1.5*2\n", false, ReadStatus::InvalidNumber},   // "*" left after the constant
      {"0*5\n", false, ReadStatus::BadRepeat},
      {"-2*5\n", false, ReadStatus::BadRepeat},
      {"1e\n", false, ReadStatus::ExponentField},
      {"1.5e+x\n", false, ReadStatus::ExponentField},
      {"1.5-\n", false, ReadStatus::ExponentField},
      {"1e123456789\n", false, ReadStatus::ExponentField},  // nine exponent digits
      {"1.0\n", true, ReadStatus::InvalidInteger},
      {"1e3\n", true, ReadStatus::InvalidInteger},
      {"5-\n", true, ReadStatus::ExponentField},
      {"5+x\n", true, ReadStatus::ExponentField},
      {"5*", false, ReadStatus::InvalidNumber},   // the end of the file is not a line end
  };
  for (const Case& c : cases) {
    LineSource in(c.text);
    double d[3];
    int32_t i[3];
    ReadResult r;
    if (c.integer) {
      InItem items[] = {i[0], i[1], i[2]};
      r = readListFrom(in, items, 3);
    } else {
      InItem items[] = {d[0], d[1], d[2]};
      r = readListFrom(in, items, 3);
    }
    EXPECT_EQ(r.status, c.want) << "'" << c.text << "'";
  }
  std::string count41 = std::string(41, '1') + "*2\n";
  EXPECT_EQ(readThree(count41).r.status, ReadStatus::BadRepeat);
  std::string count40 = std::string(40, '1') + "*2\n";
  EXPECT_EQ(readThree(count40).r.status, ReadStatus::Ok);
}

TEST(FreeFormatReader, PendingRepeatIsServedAtTheEndOfTheFile) {
  Three t = readThree("3*4");
  EXPECT_EQ(t.r.status, ReadStatus::Ok);
  EXPECT_EQ(t.c, 4);
  EXPECT_TRUE(t.r.metEnd);
}

TEST(WholeLineReader, PadsCutsAndSkips) {
  LineSource in("0123456789\n" + std::string(80, 'x') + "\nnext\n\n\tTab\n");
  std::string item;
  ASSERT_EQ(readLineFrom(in, item, 60).status, ReadStatus::Ok);
  EXPECT_EQ(item, "0123456789" + std::string(50, ' '));
  ASSERT_EQ(readLineFrom(in, item, 60).status, ReadStatus::Ok);
  EXPECT_EQ(item, std::string(60, 'x'));
  ASSERT_EQ(readLineFrom(in, item, 26).status, ReadStatus::Ok);
  EXPECT_EQ(item, "next" + std::string(22, ' '));
  ASSERT_EQ(readLineFrom(in, item, 26).status, ReadStatus::Ok);
  EXPECT_EQ(item, std::string(26, ' '));
  ASSERT_EQ(readLineFrom(in, item, 5).status, ReadStatus::Ok);
  EXPECT_EQ(item, "\tTab ");
  EXPECT_EQ(readLineFrom(in, item, 5).status, ReadStatus::EndOfFile);
}

// A deck read from its file through the reader's buffer: a line much longer
// than the buffer is skipped without being kept, and the values after it, which
// straddle a buffer boundary, are read as from a text.
TEST(WholeLineReader, LinesLongerThanTheReadBufferFromAFile) {
  char name[] = "/tmp/listread-test-XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  std::string deck = "title " + std::string(300000, 'x') + "\n" +
                     std::string(65530, ' ') + "12.5 7\nname\n";
  ASSERT_EQ(write(fd, deck.data(), deck.size()), static_cast<ssize_t>(deck.size()));
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  LineSource in(fd);
  std::string item;
  ASSERT_EQ(readLineFrom(in, item, 60).status, ReadStatus::Ok);
  EXPECT_EQ(item, "title " + std::string(54, 'x'));
  double d = 0;
  int32_t i = 0;
  InItem items[] = {d, i};
  ASSERT_EQ(readListFrom(in, items, 2).status, ReadStatus::Ok);
  EXPECT_EQ(d, 12.5);
  EXPECT_EQ(i, 7);
  ReadResult last = readLineFrom(in, item, 4);
  EXPECT_EQ(last.status, ReadStatus::Ok);
  EXPECT_EQ(item, "name");
  EXPECT_EQ(readLineFrom(in, item, 4).status, ReadStatus::EndOfFile);
  EXPECT_EQ(in.error(), 0);
  close(fd);
  unlink(name);
}

TEST(WholeLineReader, LastLineWithoutLineEnd) {
  LineSource short_("abc");
  std::string item;
  EXPECT_EQ(readLineFrom(short_, item, 26).status, ReadStatus::EndOfFile);
  LineSource full(std::string(30, 'n'));
  ReadResult r = readLineFrom(full, item, 26);
  EXPECT_EQ(r.status, ReadStatus::Ok);
  EXPECT_TRUE(r.metEnd);
  EXPECT_EQ(item, std::string(26, 'n'));
}

}  // namespace
