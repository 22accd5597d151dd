// The reaction label appended to report headers.
#include <gtest/gtest.h>

#include <cmath>

#include "common/reaction.h"

namespace {

// Runs the label function over a table of flag, nucleon code and sign. Flag 0 gives the electron
// label whatever the sign. Nucleon 1 gives p and the other codes tried give n; with a nonzero flag
// a sign above zero gives nu, while 0 and NaN fall to anu.
TEST(ReactionLabel, ProcessNucleonAndLeptonSign) {
  struct Case { int IFLAG, nucleon; double SNU; const char* want; };
  const Case cases[] = {
      {0, 1, 1.0, "  (e,e'p)           "},     {0, 1, -1.0, "  (e,e'p)           "},
      {0, 2, 1.0, "  (e,e'n)           "},     {0, -1, 1.0, "  (e,e'n)           "},
      {0, 0, 0.0, "  (e,e'n)           "},     {1, 1, 1.0, "  (nu,nu'p)         "},
      {1, 1, 0.0, "  (anu,anu'p)       "},     {1, 1, -2.0, "  (anu,anu'p)       "},
      {1, 1, std::nan(""), "  (anu,anu'p)       "}, {-3, 2, 0.5, "  (nu,nu'n)         "},
      {1, 2, -0.5, "  (anu,anu'n)       "},    {1, 3, 1.0, "  (nu,nu'n)         "},
  };
  for (const Case& c : cases) {
    std::string label = rec::reactionLabel(c.IFLAG, c.nucleon, c.SNU);
    EXPECT_EQ(label, c.want) << c.IFLAG << " " << c.nucleon << " " << c.SNU;
    // The blank padding belongs to the label: short and long reactions alike fill 20 bytes.
    EXPECT_EQ(label.size(), 20u);
  }
}

}  // namespace
