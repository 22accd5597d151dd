// The nucleon index of dravo's deck: mass, index and label; the current
// operator check.
#include <gtest/gtest.h>

#include "dravo/deck.h"

namespace {

struct NucleonCase {
  int32_t INUC;       // as read
  int32_t settled;    // after the sign is dropped
  double M;           // nucleon mass
  const char* label;  // for a weak neutrino run
};

TEST(DravoDeck, NucleonIndexSettlesMassAndLabel) {
  const NucleonCase table[] = {
      {1, 1, 4.754978969239345, "  (nu,nu'p)         "},
      {2, 2, 4.761566918360107, "  (nu,nu'n)         "},
      {-2, 2, 4.754978969239345, "  (nu,nu'n)         "},  // neutron, proton mass
      {-1, 1, 4.754978969239345, "  (nu,nu'p)         "},
      {0, 0, 4.754978969239345, "  (nu,nu'n)         "},
      {3, 3, 4.754978969239345, "  (nu,nu'n)         "},
  };
  for (const NucleonCase& c : table) {
    const dravo::Nucleon n = dravo::settleNucleon(c.INUC, 1, 1.0);
    EXPECT_EQ(n.INUC, c.settled) << c.INUC;
    EXPECT_EQ(n.M, c.M) << c.INUC;
    EXPECT_EQ(n.RPIV, c.label) << c.INUC;
  }
  // 938.3 MeV and 939.6 MeV over hbar*c
  EXPECT_DOUBLE_EQ(dravo::kProtonMass, 938.3 / 197.33);
  EXPECT_DOUBLE_EQ(dravo::kNeutronMass, 939.6 / 197.33);
}

TEST(DravoDeck, LabelFollowsProcessAndNeutrinoSign) {
  EXPECT_EQ(dravo::settleNucleon(-1, 1, -1.0).RPIV, "  (anu,anu'p)       ");
  EXPECT_EQ(dravo::settleNucleon(2, 0, -1.0).RPIV, "  (e,e'n)           ");
  EXPECT_EQ(dravo::settleNucleon(2, 1, 0.0).RPIV, "  (anu,anu'n)       ");
}

TEST(DravoDeck, CurrentOperator) {
  for (int32_t ICC : {1, 2, -1, -2}) EXPECT_TRUE(dravo::validICC(ICC)) << ICC;
  for (int32_t ICC : {0, 3, -3, 12, INT32_MIN}) {
    EXPECT_FALSE(dravo::validICC(ICC)) << ICC;
    const std::string line = dravo::iccRejection(ICC);
    EXPECT_NE(line.find("ICC = " + std::to_string(ICC)), std::string::npos) << line;
    EXPECT_NE(line.find("1, 2, -1 and -2"), std::string::npos) << line;
  }
}

}  // namespace
