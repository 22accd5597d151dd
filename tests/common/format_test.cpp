// Field formatters, the free-format writer and the layout walk, checked
// against values worked out by hand from the field rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/format.h"
#include "common/layout.h"
#include "common/writers.h"

using namespace rec;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FCase { double v; int w, d; const char* want; };

TEST(FixedPointField, EdgesOfWidthSignAndRounding) {
  const FCase cases[] = {
      {3.14159, 9, 3, "    3.142"},
      {-0.0004, 8, 3, "   0.000"},   // rounds to zero: no sign
      {-0.0, 8, 3, "   0.000"},
      {0.5, 7, 3, "  0.500"},
      {0.5, 4, 3, ".500"},           // one column short: the 0 goes
      {-0.5, 5, 3, "-.500"},
      {-0.5, 4, 3, "****"},
      {1e5, 8, 3, "********"},
      {1e10, 12, 3, "************"},
      {0.0625, 9, 3, "    0.062"},   // exact tie goes to the even digit
      {0.0635, 9, 3, "    0.064"},   // 0.0635 is stored above the tie
      {kNaN, 9, 3, "      nan"},
      {-kNaN, 9, 3, "      nan"},
      {kInf, 9, 3, "      inf"},
      {-kInf, 9, 3, "     -inf"},
      {-kInf, 3, 3, "***"},
      {-31.25, 9, 1, "    -31.2"},   // 31.25 is exact: tie to even
      {560.0, 9, 2, "   560.00"},
      {99.9996, 7, 3, "100.000"},
      {-99.9996, 7, 3, "*******"},
      {0.0, 5, 0, "   0."},
  };
  for (const FCase& c : cases)
    EXPECT_EQ(formatF(c.v, c.w, c.d), c.want) << c.v << " F" << c.w << "." << c.d;
}

TEST(ExponentField, EdgesOfWidthSignExponentAndSpecials) {
  const FCase cases[] = {
      {31.25, 13, 5, "  0.31250E+02"},
      {-31.25, 13, 6, "-0.312500E+02"},
      {0.001, 12, 4, "  0.1000E-02"},
      {0.0, 11, 3, "  0.000E+00"},
      {-0.0, 13, 5, "  0.00000E+00"},
      {99.9996, 13, 5, "  0.10000E+03"},
      {1e100, 13, 5, "  0.10000+101"},
      {-1e-101, 13, 5, " -0.10000-100"},
      {1e-100, 13, 5, "  0.10000E-99"},
      {2.5, 10, 5, ".25000E+01"},     // width exactly c: no 0
      {-2.5, 11, 5, "-.25000E+01"},
      {-2.5, 10, 5, "**********"},
      {2.5, 9, 5, "*********"},
      {kInf, 13, 5, "          INF"},
      {-kInf, 13, 5, "         -INF"},
      {kNaN, 13, 5, "          NAN"},
      {-kNaN, 13, 5, "          NAN"},
      {0.125, 11, 2, "   0.12E+00"},  // exact tie to even
      {0.375, 11, 2, "   0.38E+00"},
      {1.0, 13, 5, "  0.10000E+01"},
  };
  for (const FCase& c : cases)
    EXPECT_EQ(formatE(c.v, c.w, c.d), c.want) << c.v << " E" << c.w << "." << c.d;
}

TEST(IntegerField, WidthMinimumDigitsAndOverflow) {
  struct ICase { int v, w, m; const char* want; };
  const ICase cases[] = {
      {-42, 5, -1, "  -42"},   {1000000, 5, -1, "*****"}, {0, 5, -1, "    0"},
      {7, 5, 3, "  007"},      {-7, 5, 3, " -007"},       {0, 5, 3, "  000"},
      {99999, 5, 3, "99999"},  {100000, 5, 3, "*****"},   {-9999, 5, 3, "-9999"},
      {-10000, 5, 3, "*****"}, {-7, 3, 3, "***"},       {0, 5, 0, "    0"},
      {std::numeric_limits<int>::min(), 11, -1, "-2147483648"},
  };
  for (const ICase& c : cases) EXPECT_EQ(formatI(c.v, c.w, c.m), c.want) << c.v;
}

TEST(FreeFormatDouble, NineSignificantDigitsGeneralForm) {
  struct DCase { double v; const char* want; };
  const DCase cases[] = {
      {0.511, "  0.511"},          {100.0, "  100."},          {1e-5, "  1.E-05"},
      {2.5e9, "  2.5E+09"},        {2.0 / 3.0, "  0.666666667"}, {-3.2, " -3.2"},
      {0.0, "  0."},               {-0.0, "  0."},             {1e9, "  1.E+09"},
      {2e8, "  200000000."},       {0.0001, "  0.0001"},       {1.5e300, "  1.5E+300"},
      {kInf, "  INF"},             {-kInf, " -INF"},           {kNaN, "  NAN"},
      {-kNaN, "  NAN"},            {999999999.7, "  1.E+09"},  {123456789.4, "  123456789."},
      {0.00012345678951, "  0.00012345679"}, {4.754978969239345, "  4.75497897"},
      {1e-300, "  1.E-300"},
  };
  for (const DCase& c : cases) EXPECT_EQ(listDouble(c.v), c.want) << c.v;
}

TEST(FreeFormatRecord, ItemsAndLineBreaks) {
  EXPECT_EQ(formatList({"final lepton mass=", 0.511, "  MeV"}),
            std::vector<std::string>{" final lepton mass=  0.511  MeV"});
  EXPECT_EQ(formatList({}), std::vector<std::string>{""});
  EXPECT_EQ(formatList({1, -2, 3.0}), std::vector<std::string>{" 1 -2  3."});

  // Six 13-character doubles fill 78 columns; a seventh starts a new line.
  std::vector<Value> seven(7, Value(0.123456789));
  auto lines = formatList(seven);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 78u);
  EXPECT_EQ(lines[1], "  0.123456789");

  // An integer moves on only when L + its digits reaches 80: a line may reach 81.
  std::string pad(76, 'x');
  auto l2 = formatList({pad.substr(0, 75), 123});  // 76 + 3 = 79 < 80
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_EQ(l2[0].size(), 80u);
  auto l3 = formatList({pad.substr(0, 76), -1234});  // 77 + 4 = 81 >= 80
  ASSERT_EQ(l3.size(), 2u);
  EXPECT_EQ(l3[1], " -1234");
  auto l4 = formatList({pad.substr(0, 75), -12});  // 76 + 2 = 78: stays, 80 columns with blank and sign
  ASSERT_EQ(l4.size(), 1u);
  EXPECT_EQ(l4[0].size(), 80u);

  // A text of 80 bytes at the start of a line stays there after its blank.
  std::string long80(80, 't');
  auto l5 = formatList({long80, long80});
  ASSERT_EQ(l5.size(), 2u);
  EXPECT_EQ(l5[0].size(), 81u);
  EXPECT_EQ(l5[1].size(), 81u);

  // A 60-byte title is echoed as a blank and its 60 bytes.
  EXPECT_EQ(formatList({std::string(60, 'a')})[0], " " + std::string(60, 'a'));
}

TEST(LayoutText, ParsesRepeatsLiteralsSlashesAndCase) {
  const Layout& l = parseLayout("(/,' it''s',2e13.5,I5.3,i5,F9.2,26A,/)");
  ASSERT_EQ(l.size(), 34u);
  EXPECT_EQ(l[0].kind, LayoutItem::Slash);
  EXPECT_EQ(l[1].kind, LayoutItem::Literal);
  EXPECT_EQ(l[1].text, " it's");
  EXPECT_EQ(l[2].kind, LayoutItem::E);
  EXPECT_EQ(l[3].w, 13);
  EXPECT_EQ(l[3].d, 5);
  EXPECT_EQ(l[4].kind, LayoutItem::I);
  EXPECT_EQ(l[4].d, 3);
  EXPECT_EQ(l[5].d, -1);
  EXPECT_EQ(l[6].kind, LayoutItem::F);
  EXPECT_EQ(l[7].kind, LayoutItem::A);
  EXPECT_EQ(l[32].kind, LayoutItem::A);
  EXPECT_EQ(l[33].kind, LayoutItem::Slash);
  EXPECT_EQ(&parseLayout("(/,' it''s',2e13.5,I5.3,i5,F9.2,26A,/)"), &l);  // cached
}

// A malformed layout text or a value of the wrong kind is a programming error:
// the process aborts with one line, and nothing is thrown past the layer.
TEST(LayoutText, MisuseAbortsWithoutThrowing) {
  GTEST_FLAG_SET(death_test_style, "fast");
  Layout out;
  for (const char* bad : {"(Q5)", "F9.2", "(F9)", "('open", "(2E13.5"})
    EXPECT_FALSE(tryParseLayout(bad, out)) << bad;
  EXPECT_DEATH(parseLayout("(E13)"), "^record layer misused: malformed layout text\n$");
  EXPECT_DEATH(formatFixed(parseLayout("(I5)"), {2.5}), "an I field needs an integer");
}

std::vector<std::string> fixed(const char* layout, const std::vector<Value>& v) {
  return formatFixed(parseLayout(layout), v);
}

TEST(FixedWidthWalk, StopsAtFieldWithoutValueAndRestartsWhenLayoutRunsOut) {
  // Three values under ten fields: one line of 39 columns.
  EXPECT_EQ(fixed("(10e13.5)", {1.0, 2.0, 3.0}),
            std::vector<std::string>{"  0.10000E+01  0.20000E+01  0.30000E+01"});
  // Fourteen values under seven fields: two full lines.
  std::vector<Value> fourteen(14, Value(1.0));
  auto two = fixed("(7E13.5)", fourteen);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].size(), 91u);
  EXPECT_EQ(two[1].size(), 91u);
  // Nine values under six fields: the second line holds the first three codes.
  std::vector<Value> nine(9, Value(2.5));
  auto restart = fixed("(2E13.6,i5.3,2E13.5,I5.3)",
                       {2.5, 2.5, 7, 2.5, 2.5, 7, 2.5, 2.5, 8});
  ASSERT_EQ(restart.size(), 2u);
  EXPECT_EQ(restart[0], " 0.250000E+01 0.250000E+01  007  0.25000E+01  0.25000E+01  007");
  EXPECT_EQ(restart[1], " 0.250000E+01 0.250000E+01  008");
  // Literals and slashes after the last used field are written up to the next field.
  EXPECT_EQ(fixed("(/,' a=',F5.1,' b=',F5.1,/)", {1.0}),
            (std::vector<std::string>{"", " a=  1.0 b="}));
  EXPECT_EQ(fixed("(/,' a=',F5.1,/)", {1.0}), (std::vector<std::string>{"", " a=  1.0", ""}));
  EXPECT_EQ(fixed("(' only text')", {}), std::vector<std::string>{" only text"});
  EXPECT_EQ(fixed("(26A)", {std::string("name")}), std::vector<std::string>{"name"});
}

}  // namespace
