// dravo's run set-up: the internal-momentum grid, the flux-table count and
// the run constants.
#include <gtest/gtest.h>

#include <cmath>

#include "dravo/setup.h"
#include "loops_fixture.h"

namespace {

const double KF = 225 / 197.33;

// An odd count goes up to the next even one (3 to 4, 11 to 12) and an even count is kept. The step
// is taken from the rounded count, so NPK = 3 gives KF / 4.
TEST(DravoSetup, InternalMomentumGridMakesTheCountEven) {
  struct Case {
    int32_t NPK, even;
  } table[] = {{3, 4}, {1, 2}, {4, 6}, {10, 12}, {11, 12}};
  for (const Case& c : table) {
    const dravo::MomentumGrid g = dravo::momentumGrid(KF, c.NPK);
    EXPECT_EQ(g.NPK, c.even) << c.NPK;
    EXPECT_EQ(g.SK, KF / c.even) << c.NPK;
    EXPECT_EQ(g.KG, g.SK / 3 + KF) << c.NPK;
  }
  // Counts below one pass through unrounded, even the odd -3, and the step is set to zero instead
  // of dividing by the count.
  for (int32_t NPK : {0, -3}) {
    const dravo::MomentumGrid g = dravo::momentumGrid(KF, NPK);
    EXPECT_EQ(g.NPK, NPK);
    EXPECT_EQ(g.SK, 0.0);
  }
}

// Rows from E_nu to 300 MeV in steps of DEFLUX, guard DEFLUX/4.
TEST(DravoSetup, FluxRows) {
  // The row count is trunc((300 - ENU + DEFLUX/4) / DEFLUX) + 1. For 292 this is 10.5 / 10, one
  // step and two rows; 297 gives 5.5 / 10, one row. Above 300 the guard still admits 302 (0.5
  // left) but not 303 (-0.5). A zero, negative or NaN step gives no rows.
  struct Case {
    double ENU, DEFLUX;
    int32_t rows;
  } table[] = {
      {300, 10, 1},  {250, 10, 6},   {297, 10, 1},     {292, 10, 2}, {282, 10, 3},
      {250, 0, 0},   {250, -10, 0},  {400, 10, 0},     {250, NAN, 0}, {NAN, 10, 0},
      {100, 50, 5},  {302, 10, 1},   {303, 10, 0},
  };
  for (const Case& c : table)
    EXPECT_EQ(dravo::fluxRows(c.ENU / 197.33, c.DEFLUX / 197.33), c.rows)
        << c.ENU << ' ' << c.DEFLUX;
}

// The loop tests' deck with a proton, a negative option code, an odd NPK and
// the current-conservation operator.
dravo::Deck sampleDeck() {
  dravo::Deck d = loops_test::standardDeck();
  d.IFF = -3;
  d.INUC = 1;
  d.TLMAX = 200;
  d.DTL = 10;
  d.PFERMI = 225;
  d.ENU = 250;
  d.DXQ = 0.01;
  d.NEF = 10;
  d.NPK = 3;
  d.ICC = -2;
  return d;
}

TEST(DravoSetup, RunConstants) {
  const dravo::Deck d = sampleDeck();
  const dravo::Run r = dravo::runConstants(d);
  const double PI = std::acos(-1.0);
  EXPECT_EQ(r.PI, PI);
  EXPECT_EQ(r.M, 4.754978969239345);
  EXPECT_EQ(r.ML, 105.658 / 197.33);
  EXPECT_EQ(r.ENU, 250 / 197.33);
  EXPECT_EQ(r.ENU2, r.ENU * r.ENU);
  EXPECT_EQ(r.ES, 25 / 197.33);
  EXPECT_EQ(r.T0, 1e-6);  // TLMIN = 0 is raised
  EXPECT_EQ(r.DT, 10 / 197.33);
  EXPECT_EQ(r.TMAX, 200 / 197.33);
  EXPECT_EQ(r.formFactors.option.IDIP, 0);
  // The negative code -3 is stored as its magnitude, with IDIP at 0.
  EXPECT_EQ(r.formFactors.option.IFF, 3);
  EXPECT_EQ(r.exchange.NPK, 4);
  EXPECT_EQ(r.exchange.SK, KF / 4);
  // E_F - M of a 225 MeV Fermi momentum: sqrt(938.3^2 + 225^2) - 938.3 MeV
  EXPECT_NEAR((r.EF - r.M) * 197.33, std::sqrt(938.3 * 938.3 + 225.0 * 225.0) - 938.3, 1e-9);
  // N_F = 3/(4 pi k_F^3)
  EXPECT_NEAR(r.NF, 3 / (4 * PI * KF * KF * KF), 1e-15);
  // Both ends count: 250, 260, ..., 300 MeV.
  EXPECT_EQ(r.NFLUX, 6);
  EXPECT_EQ(r.DF, 10 / 197.33);
  EXPECT_EQ(r.exchange.T3, 0.5);
  EXPECT_EQ(r.exchange.TAU3, 1.0);
  EXPECT_EQ(r.FLUX, 1.0);
}

TEST(DravoSetup, KineticEnergyFloorAndIsospin) {
  dravo::Deck d = sampleDeck();
  // NaN must land on the floor too, so a plain TLMIN < floor test would not do, as it is false for
  // NaN.
  for (double TLMIN : {-5.0, 0.0, std::nan("")}) {
    d.TLMIN = TLMIN;
    EXPECT_EQ(dravo::runConstants(d).T0, 1e-6) << TLMIN;
  }
  d.TLMIN = 1.0;
  EXPECT_EQ(dravo::runConstants(d).T0, 1.0 / 197.33);

  // Only magnitude 2 selects the neutron values; 0 and 3 fall back to the proton ones.
  struct Case {
    int32_t INUC;
    double T3, TAU3;
  } table[] = {{2, -0.5, -1.0}, {1, 0.5, 1.0}, {0, 0.5, 1.0}, {3, 0.5, 1.0}, {-2, -0.5, -1.0}};
  for (const Case& c : table) {
    d.INUC = c.INUC;
    const dravo::Run r = dravo::runConstants(d);
    EXPECT_EQ(r.exchange.T3, c.T3) << c.INUC;
    EXPECT_EQ(r.exchange.TAU3, c.TAU3) << c.INUC;
    EXPECT_EQ(r.formFactors.INUC, c.INUC < 0 ? -c.INUC : c.INUC);
  }
}

}  // namespace
