// tovan's form factors against their known values at QNU2 = 0 and -1 fm⁻²
// (to the four or five digits they are known to) and against the
// electromagnetic limits at Q² = 0.
#include <gtest/gtest.h>

#include <cmath>

#include "tovan/ffactor.h"

namespace {

struct FF {
  double F1, F2, G1, FCOUP;
};

FF call(int IDIP, int INUC, int IFLAG, double QNU2, double MUS = 0, double GAS = 0) {
  const tovan::FormFactors f = tovan::ffactor({IDIP, INUC, IFLAG, QNU2, MUS, GAS});
  return {f.F1, f.F2, f.G1, f.FCOUP};
}

TEST(Ffactor, KnownValuesAtZeroAndMinusOneFm2) {
  struct Case {
    int IDIP, INUC, IFLAG;
    double QNU2;
    double F1, F2, G1, tol;
  } cases[] = {
      // weak, Q² = 0: the singlet and octet axial terms nearly cancel
      {1, 1, 1, 0.0, 0.034, 1.0175, -0.63, 5e-4},
      {1, 2, 1, 0.0, -0.5, -0.9615, 0.63, 5e-4},
      // QNU2 = -1 fm⁻²
      {1, 1, 0, -1.0, 0.9157, 1.5927, 0.0, 5e-5},
      {1, 2, 0, -1.0, -0.00109, -1.7171, 0.0, 5e-5},
      {1, 1, 1, -1.0, 0.0405, 0.9039, -0.5862, 5e-5},
      // no fall-off at all with IDIP = 0
      {0, 1, 1, -1.0, 0.0451, 1.00637, -0.63, 5e-5},
  };
  for (const Case& c : cases) {
    FF r = call(c.IDIP, c.INUC, c.IFLAG, c.QNU2);
    EXPECT_NEAR(r.F1, c.F1, c.tol) << c.IDIP << c.INUC << c.IFLAG << " " << c.QNU2;
    EXPECT_NEAR(r.F2, c.F2, c.tol) << c.IDIP << c.INUC << c.IFLAG << " " << c.QNU2;
    EXPECT_NEAR(r.G1, c.G1, c.tol) << c.IDIP << c.INUC << c.IFLAG << " " << c.QNU2;
  }
}

TEST(Ffactor, CouplingFactor) {
  EXPECT_EQ(call(1, 1, 1, -1.0).FCOUP, 0.1323386071156492);
  EXPECT_EQ(call(1, 2, 7, 0.0).FCOUP, 0.1323386071156492);
  EXPECT_NEAR(call(1, 1, 0, -1.0).FCOUP, 5.3248e-05, 1e-9);
  EXPECT_NEAR(call(1, 2, 0, -1.0).FCOUP, 5.3248e-05, 1e-9);
  EXPECT_NEAR(call(1, 1, 0, -2.0).FCOUP, 5.324825041090917e-05 / 4, 1e-20);
  // Divided by QNU2 twice, not by QNU2² (the two differ in the last bit at
  // -3 fm⁻²; value of the independent evaluation in tests/tovan/reference).
  EXPECT_EQ(call(1, 1, 0, -3.0).FCOUP, 5.916472267878797e-06);
  // Real photon: infinite, no message.
  EXPECT_TRUE(std::isinf(call(1, 1, 0, 0.0).FCOUP));
  EXPECT_GT(call(1, 1, 0, 0.0).FCOUP, 0);
}

TEST(Ffactor, ElectromagneticLimits) {
  // At Q² = 0 the nucleon's charge and anomalous moment, and no axial part.
  FF p = call(1, 1, 0, 0.0), n = call(1, 2, 0, 0.0);
  EXPECT_EQ(p.F1, 1.0);
  EXPECT_NEAR(p.F2, 1.79285, 1e-15);
  EXPECT_EQ(n.F1, 0.0);
  EXPECT_NEAR(n.F2, -1.91304, 1e-15);
  EXPECT_EQ(p.G1, 0.0);
  // The electromagnetic branch ignores the singlet shifts.
  FF s = call(1, 1, 0, -1.0, 0.3, 0.4);
  EXPECT_EQ(s.F1, call(1, 1, 0, -1.0).F1);
  // The weak branch takes them: MUS shifts F2 of both nucleons by β_0·MUS at Q² = 0.
  EXPECT_NEAR(call(1, 1, 1, 0.0, 0.3).F2 - call(1, 1, 1, 0.0).F2, -0.5 * 0.3, 1e-15);
  EXPECT_NEAR(call(1, 2, 1, 0.0, 0.0, 0.4).G1 - call(1, 2, 1, 0.0).G1, 0.5 * 0.4, 1e-15);
}

TEST(Ffactor, ExactAtOneTransfer) {
  // QNU2 = -1 fm⁻², dipole on, no singlet shifts: every output to the last
  // bit against the independent evaluation in tests/tovan/reference
  // (check_cases.py --values), which keeps the routine's order of evaluation
  // and its single-precision constants (the Galster 5.599999904632568, the
  // isovector coupling 0.5340000092983246).
  struct Case {
    int INUC, IFLAG;
    double F1, F2, G1, FCOUP;
  } cases[] = {
      {1, 0, 0.9157435952230016, 1.5926952242605157, 0.0, 5.324825041090917e-05},
      {2, 0, -0.001091893852323149, -1.717132786751629, 0.0, 5.324825041090917e-05},
      {1, 1, 0.04051405830174473, 0.9038852251869492, -0.5861927786213298, 0.1323386071156492},
      {2, 1, -0.4585095539792656, -0.8541295108796382, 0.5861927724979242, 0.1323386071156492},
  };
  for (const Case& c : cases) {
    FF r = call(1, c.INUC, c.IFLAG, -1.0);
    EXPECT_EQ(r.F1, c.F1) << c.INUC << c.IFLAG;
    EXPECT_EQ(r.F2, c.F2) << c.INUC << c.IFLAG;
    EXPECT_EQ(r.G1, c.G1) << c.INUC << c.IFLAG;
    EXPECT_EQ(r.FCOUP, c.FCOUP) << c.INUC << c.IFLAG;
  }
}

}  // namespace
