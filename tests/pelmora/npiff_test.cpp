// Nucleon form-factor models of pelmora: normalisation at the photon point,
// a table against an independent evaluation, the Rosenbluth identities that
// tie the Sachs to the Dirac and Pauli form factors, and the two stops of the
// MMD fit.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "common/records.h"
#include "pelmora/npiff.h"

namespace {

using pelmora::galster;
using pelmora::hmmd;
using pelmora::jamasa;
using pelmora::makeJamasa;
using pelmora::npiff;

struct FF {
  double gep, gmp, gen, gmn;
};

FF evalModel(int32_t model, double q, double w) {
  const jamasa jm = makeJamasa();
  FF r{-7, -7, -7, -7};
  npiff(model, 1, q, w, jm, r.gep, r.gmp, r.gen, r.gmn);
  return r;
}

TEST(Jamasa, HoldsTheMassesInInverseFermi) {
  const jamasa jm = makeJamasa();
  // 938 and 939 MeV divided by 197.33 MeV fm, as stored.
  EXPECT_EQ(jm.amp, 4.753458673288399);
  EXPECT_EQ(jm.amn, 4.758526326458217);
  EXPECT_EQ(jm.hbarc, 197.33);
  EXPECT_EQ(jm.pi, M_PI);
}

// The program's own model is not normalised exactly at Q^2 = 0; these are
// its known values at the photon point, to five or six digits.
TEST(Npiff, Model8AtThePhotonPoint) {
  for (double q : {0.0, 1.0, 3.0}) {
    FF r = evalModel(8, q, q);
    EXPECT_NEAR(r.gep, 1.00677, 5e-6);
    EXPECT_NEAR(r.gmp, 2.79031, 5e-6);
    EXPECT_NEAR(r.gen, 0.0023806, 5e-8);
    EXPECT_NEAR(r.gmn, -1.90299, 5e-6);
  }
}

// Every other finite model gives the nucleon charges and magnetic moments at
// Q^2 = 0: exactly, as its single-precision (2.793f) or double constants, for
// the pure dipoles; up to the rounding of the fit constants otherwise, and the
// fit accuracy for the MMD versions.
TEST(Npiff, ChargesAndMomentsAtThePhotonPoint) {
  struct Row {
    int32_t model;
    double mup, mun, tol;
  };
  const Row rows[] = {
      {1, 2.793, -1.913, 1e-7},    {2, 2.793f, -1.913f, 0},   {7, 2.793, -1.913, 1e-7},
      {9, 2.79285, -1.91304, 0},   {10, 2.793, -1.913, 1e-7}, {20, 2.793f, -1.913f, 0},
      {30, 2.793, -1.913, 3e-4},   {31, 2.793, -1.913, 3e-4}, {32, 2.793, -1.913, 3e-4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.model);
    FF r = evalModel(row.model, 2.0, 2.0);
    EXPECT_NEAR(r.gep, 1.0, row.tol);
    EXPECT_NEAR(r.gmp, row.mup, row.tol);
    EXPECT_NEAR(r.gen, 0.0, row.tol);
    EXPECT_NEAR(r.gmn, row.mun, row.tol);
  }
}

// The vector-meson fits divide by Q^2 in their two-pion cut factor.
TEST(Npiff, VectorMesonFitsAreSingularAtThePhotonPoint) {
  for (int32_t model : {3, 4, 5, 6}) {
    FF r = evalModel(model, 1.5, 1.5);
    EXPECT_FALSE(std::isfinite(r.gep)) << model;
    EXPECT_FALSE(std::isfinite(r.gmp)) << model;
  }
}

TEST(Npiff, UnlistedModelLeavesTheOutputsAlone) {
  for (int32_t model : {0, -8, 11, 19, 21, 29, 33, 100}) {
    FF r = evalModel(model, 1.0, 0.5);
    EXPECT_EQ(r.gep, -7) << model;
    EXPECT_EQ(r.gmp, -7) << model;
    EXPECT_EQ(r.gen, -7) << model;
    EXPECT_EQ(r.gmn, -7) << model;
  }
}

// Reference values from tests/pelmora/reference/ffmodels.py, a second
// evaluation written separately from the model formulas (Python doubles,
// single-precision constants rounded through a 32-bit float). Points: Q^2 =
// 0.75, 2, 10 fm^-2 and the time-like Q^2 = -0.44 fm^-2 (q, w in fm^-1). The
// models agree among themselves to a few per cent, as fits of the same data
// should.
struct RefRow {
  int32_t model;
  double q, w, gep, gmp, gen, gmn;
};
const RefRow kReference[] = {
    {1, 1, 0.5, 0.9162092960141206, 2.5403847854704367, 0.013524763825529362, -1.7273886134513237},
    {1, 1.5, 0.5, 0.80066906621295453, 2.1997482920107547, 0.028343289222214352, -1.4809993982735734},
    {1, 3.5, 1.5, 0.41274578454984107, 1.1191209250491594, 0.050458839850185677, -0.71515825815857292},
    {1, 1, 1.2, 1.055566530003464, 2.9631097696259645, -0.010291506381124416, -2.0394592461005758},
    {2, 1, 0.5, 0.91792507174214533, 2.5637647096185838, 0.013335298990980071, -1.7559906508625036},
    {2, 1.5, 0.5, 0.80196130994922066, 2.2398779249215952, 0.0295176055634081, -1.5341519759903304},
    {2, 3.5, 1.5, 0.39889365484715344, 1.1141099711406361, 0.055596455090453301, -0.76308355677721429},
    {2, 1, 1.2, 1.0533792212788917, 2.9420881469494917, -0.0094498644117948505, -2.0151144372469707},
    {3, 1, 0.5, 0.91645120691837267, 2.5649832976344187, 0.013001502453318626, -1.7494394059988501},
    {3, 1.5, 0.5, 0.79803608673587978, 2.2418506413590977, 0.028466486877477479, -1.5202827419238187},
    {3, 3.5, 1.5, 0.38532704139079249, 1.1357625878222524, 0.042851481320118498, -0.77631056282320998},
    {4, 1, 0.5, 0.92329688698781998, 2.5652754048701993, 0.012717381316527162, -1.7396579869506297},
    {4, 1.5, 0.5, 0.81384802914110388, 2.2429151487825143, 0.026843140465897503, -1.4989430009331035},
    {4, 3.5, 1.5, 0.42076998830694867, 1.1400277912383767, 0.02737967941278123, -0.74004450860783022},
    {5, 1, 0.5, 0.92009408675103022, 2.5675905913690844, 0.012887434741435687, -1.7484463315970891},
    {5, 1.5, 0.5, 0.80664730170224153, 2.2477715014287356, 0.028269578340879072, -1.5175937638635819},
    {5, 3.5, 1.5, 0.40802518529737558, 1.1477016043993422, 0.043644445325263861, -0.76377312751958115},
    {6, 1, 0.5, 0.92126121375221626, 2.5682926024394472, 0.012955118315410142, -1.748843763953938},
    {6, 1.5, 0.5, 0.80935310940609795, 2.2493858896640684, 0.028371462091088803, -1.518583299581896},
    {6, 3.5, 1.5, 0.41432304385338697, 1.1512400944432952, 0.043124859775439714, -0.76705208158146376},
    {7, 1, 0.5, 0.91438648162335201, 2.5598336080705173, 0, -1.7648015944857012},
    {7, 1.5, 0.5, 0.79751270711055544, 2.2384080708294332, 0, -1.5534473437410097},
    {7, 3.5, 1.5, 0.40654499858074711, 1.1581196996093255, 0, -0.79774949970044906},
    {7, 1, 1.2, 1.0573794133108523, 2.947664486706647, 0, -2.0087986548755268},
    {8, 1, 0.5, 0.92406344602650581, 2.5617040132747806, 0.014696751125133745, -1.7360519872470035},
    {8, 1.5, 0.5, 0.8085155379222122, 2.2468489407745391, 0.028564600959330055, -1.5103249435036068},
    {8, 3.5, 1.5, 0.40774373576928274, 1.1784964718798931, 0.048591500149435418, -0.77639230442547436},
    {8, 1, 1.2, 1.0611465015681527, 2.9423176506186728, -0.0068498336423000739, -2.0154594762489797},
    {9, 1, 0.5, 0.92242998611277072, 2.5762085867150519, 0.01397881315177915, -1.764645460633175},
    {9, 1.5, 0.5, 0.81182554905441051, 2.2673069846766105, 0.03054853375565228, -1.5530547483630495},
    {9, 3.5, 1.5, 0.41660625300757093, 1.1635187737121946, 0.054409890592226846, -0.79698442625360355},
    {9, 1, 1.2, 1.0501496177040983, 2.9329103598048909, -0.010043309457762887, -2.0089782246526484},
    {10, 1, 0.5, 0.91965501468441258, 2.5716720966915236, 0.013973134834505557, -1.7552815750587807},
    {10, 1.5, 0.5, 0.8060356253233506, 2.259142223768789, 0.032525597060555876, -1.533146500812792},
    {10, 3.5, 1.5, 0.40743896504466426, 1.1666498113564718, 0.080873196248548801, -0.76425503424158425},
    {10, 1, 1.2, 0.96815564922974851, 2.6597031262456836, -0.0091866392093274095, -1.8179749101205909},
    {20, 1, 0.5, 0.92253089881090533, 2.5766287845425659, 0, -1.7648015979879397},
    {20, 1.5, 0.5, 0.81204775824435216, 2.2680493748367518, 0, -1.5534473514538676},
    {20, 3.5, 1.5, 0.4170149080305256, 1.1647226309707226, 0, -0.79774951389234217},
    {20, 1, 1.2, 1.0500777132247718, 2.9328670350110091, 0, -2.0087986523803707},
    {30, 1, 0.5, 0.91659453258473778, 2.5599602634303822, 0.012030087745333373, -1.7423443735923709},
    {30, 1.5, 0.5, 0.80052543232029616, 2.2440406520603018, 0.025278548618721919, -1.5161021428217694},
    {30, 3.5, 1.5, 0.40094707769948434, 1.1757437329128897, 0.043867730090292573, -0.78112604081168946},
    {31, 1, 0.5, 0.91662064352141837, 2.5599908354984939, 0.012025832643305701, -1.74232895523506},
    {31, 1.5, 0.5, 0.80058591863643924, 2.2440936022835176, 0.0252686434625366, -1.5160811878350213},
    {31, 3.5, 1.5, 0.40115813269288081, 1.1758986903174873, 0.043775263590941915, -0.78114298862240805},
    {32, 1, 0.5, 0.91648316561159437, 2.5599634007768786, 0.01203649706047899, -1.742503416745969},
    {32, 1.5, 0.5, 0.80025236664801103, 2.2441330471995333, 0.025324528337093977, -1.5165406474607885},
    {32, 3.5, 1.5, 0.39989057604973044, 1.1764966172939322, 0.044625702993663641, -0.78247316732145267},
};

// Agreement to the last bit: both evaluations follow the same order of
// operations, so any wrong constant, sign or grouping shows.
void expectClose(double got, double want) { EXPECT_EQ(got, want); }

TEST(Npiff, ModelsAgainstIndependentEvaluation) {
  for (const RefRow& row : kReference) {
    SCOPED_TRACE(::testing::Message() << "model " << row.model << " q " << row.q << " w " << row.w);
    FF r = evalModel(row.model, row.q, row.w);
    expectClose(r.gep, row.gep);
    expectClose(r.gmp, row.gmp);
    expectClose(r.gen, row.gen);
    expectClose(r.gmn, row.gmn);
  }
}

// Sachs form factors from Dirac and Pauli ones: GE = F1 - tau F2, GM = F1 + F2,
// with tau = Q^2/(2 M)^2 of the MMD nucleon mass.
TEST(Hmmd, SachsFormFactorsFollowFromDiracAndPauli) {
  const double mnuc = 0.9389263987541199;  // 0.9389264 in single precision
  for (int32_t version : {0, 1, 2})
    for (int32_t charge : {0, 1})
      for (double q2 : {0.0, 0.1, 0.5, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "version " << version << " charge " << charge
                                          << " Q2 " << q2);
        double ge = 0, gm = 0, f1 = 0, f2 = 0;
        hmmd(version, charge, q2, ge, gm, f1, f2);
        double tau = q2 / (4 * mnuc * mnuc);
        EXPECT_NEAR(ge, f1 - tau * f2, 1e-14);
        EXPECT_NEAR(gm, f1 + f2, 1e-14);
        // Dirac form factor of the proton is its charge, of the neutron 0.
        if (q2 == 0) {
          EXPECT_NEAR(f1, charge, 1e-5);
          EXPECT_NEAR(f2, charge ? 1.793 : -1.913, 3e-4);
        }
      }
}

// Runs hmmd as a whole run would: the record layer started, then the call.
void runHmmd(int32_t version, int32_t charge) {
  rec::startRun();
  double ge = 0, gm = 0, f1 = 0, f2 = 0;
  hmmd(version, charge, 0.5, ge, gm, f1, f2);
  rec::stop();  // not reached when hmmd stops
}

// The stops end the run with status 0 and exactly one line on standard error.
TEST(HmmdDeathTest, UnknownVersionStops) {
  for (int32_t version : {3, -1, 30})
    EXPECT_EXIT(runHmmd(version, 1), ::testing::ExitedWithCode(0),
                "^STOP  Unrecognized version of MMD model\\. statement executed\n$")
        << version;
}

TEST(HmmdDeathTest, IllegalChargeStops) {
  for (int32_t charge : {2, -1, 7})
    EXPECT_EXIT(runHmmd(1, charge), ::testing::ExitedWithCode(0),
                "^STOP  Illegal charge in MMD\\. statement executed\n$")
        << charge;
}

// A valid call does not stop: the run reaches its own normal end, silently.
TEST(HmmdDeathTest, ValidCallRunsOn) {
  EXPECT_EXIT(runHmmd(2, 0), ::testing::ExitedWithCode(0), "^$");
}

TEST(Galster, PhotonPoint) {
  double gep, gen, gmp, gmn, f1p, f1n, f2p, f2n;
  galster(300.0, 300.0, gep, gen, gmp, gmn, f1p, f1n, f2p, f2n);
  EXPECT_EQ(gep, 1.0);
  EXPECT_EQ(gmp, 2.7928456);
  EXPECT_EQ(gen, 0.0);
  EXPECT_EQ(gmn, -1.91304184);
  EXPECT_EQ(f1p, 1.0);
  EXPECT_EQ(f1n, 0.0);
  EXPECT_EQ(f2p, 2.7928456 - 1.0);  // GMp - GEp at tau = 0
  EXPECT_EQ(f2n, -1.91304184);
}

// Away from Q^2 = 0: the dipole fall-off, the Galster neutron electric form
// factor and GE = F1 - tau F2, GM = F1 + F2 with tau = Q^2/(2 * 938.5 MeV)^2.
TEST(Galster, DipoleAndRosenbluthIdentities) {
  for (double q : {200.0, 500.0, 1200.0}) {
    const double w = 0.3 * q;
    double gep, gen, gmp, gmn, f1p, f1n, f2p, f2n;
    galster(q, w, gep, gen, gmp, gmn, f1p, f1n, f2p, f2n);
    const double tau = (q * q - w * w) / (4 * 938.5 * 938.5);
    const double gd = 1 / std::pow(1 + 4.967442 * tau, 2);
    EXPECT_NEAR(gep, gd, 1e-15);
    EXPECT_NEAR(gmp, 2.7928456 * gd, 1e-14);
    EXPECT_NEAR(gmn, -1.91304184 * gd, 1e-14);
    EXPECT_NEAR(gen, 1.91304184 * tau * gd / (1 + 5.6 * tau), 1e-15);
    EXPECT_GT(gen, 0);
    EXPECT_NEAR(f1p - tau * f2p, gep, 1e-14);
    EXPECT_NEAR(f1p + f2p, gmp, 1e-14);
    EXPECT_NEAR(f1n - tau * f2n, gen, 1e-14);
    EXPECT_NEAR(f1n + f2n, gmn, 1e-14);
  }
}

}  // namespace
