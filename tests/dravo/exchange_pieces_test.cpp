// The current pieces of an internal-momentum point and their accumulation.
#include <gtest/gtest.h>

#include <cmath>

#include "dravo/exchange.h"
#include "exchange_fixture.h"

using namespace dravo;
using namespace dravo_test;

namespace {

// Builds the term from the fixture as it stands at the call, so a test that changes the spin pair
// or an energy has to do so before calling this.
ExchangeTerm termOf(ExchangeRole role, const ExchangeFixture& f) {
  ExchangeTerm t;
  makeExchangeTerm(role, f.run, f.ep, f.xp, f.sp, f.w, t);
  return t;
}

// The pieces of one point, each table line written out literally from the
// records with the role table applied by hand: no shared subexpressions, no
// values formed ahead of the grid. The hot path, which shares and hoists
// them, must give the same bits.
ExchangePieces literalPieces(ExchangeRole role, const ExchangeFixture& f, double k, double w) {
  // Role A takes the final nucleon (Ef, pf, ZPF) as the grid nucleon and the initial one as its
  // partner; role B swaps them. The energies EG/EN, the vectors PG/N and U/W and the scalars a/b
  // must swap together with the sign sig, or the formulas below mix the two terms.
  const bool A = role == ExchangeRole::A;
  const PairWork& s = f.w;
  const XPoint& x = f.xp;
  const double M = f.run.M;
  const double sig = A ? 1.0 : -1.0;
  const double EG = A ? f.ep.Ef : f.ep.Ep;
  const double EN = A ? f.ep.Ep : f.ep.Ef;
  // pG is recomputed from the energy, while the unit vectors divide by the stored momentum dG. The
  // two can differ in the last bit, so one cannot replace the other in a bitwise comparison.
  const double pG = std::sqrt(EG * EG - M * M);
  const Sph& PG = A ? x.ZPF : x.ZPM;
  const double dG = A ? f.ep.pf : f.ep.p;
  // Both roles share the transverse components pfx and pfy and differ only in z, because the
  // momentum transfer lies along z and adds nothing transverse.
  const double n[3] = {x.pfx / dG, x.pfy / dG, (A ? x.pfz : x.pz) / dG};
  const Sph& U = A ? s.ZVUD : s.ZVDU;
  const Sph& W = A ? s.ZVDU : s.ZVUD;
  const Cplx a = A ? s.ZSI : s.ZSF;
  const Cplx b = A ? s.ZSF : s.ZSI;
  const Sph& N = A ? x.ZPM : x.ZPF;
  const double DELTA = f.sp.DELTA;
  const Cplx ZSIF = s.ZSIF, ZSI = s.ZSI, ZSF = s.ZSF;

  const double Ek = std::sqrt(k * k + M * M);
  // y is the part of the pion denominator that does not depend on the angle: the denominator is y
  // + 2 k pG c, with c the cosine between the two momenta. Integrating its inverse over c from -1
  // to 1 gives L/(2 k pG).
  const double y = ((M * M + M * M) - XMPI2) - 2.0 * Ek * EG;
  const double L = std::log((y + 2.0 * k * pG) / (y - 2.0 * k * pG));
  // X is the mean of k c weighted by the inverse denominator, which works out to 2k/L - y/(2 pG).
  // The second term is -y written out again with its own grouping, because reusing y could change
  // the last bit.
  const double X = 2.0 * k / L + ((2.0 * Ek * EG + XMPI2) - 2.0 * (M * M)) * 0.5 / pG;
  (void)w;
  Sph ZPA;
  for (int j = 1; j <= 3; ++j) ZPA(j) = (PG(j) / dG) * X;
  const Sph ZCRK = ibracket(ZPA, x.ZK);
  const Cplx bU = dot(s.ZVUU, ZCRK), bD = dot(s.ZVDD, ZCRK);
  const Cplx kU = dot(U, x.ZK), kW = dot(W, x.ZK);
  const Cplx aUD = dot(s.ZVUD, ZPA), aDU = dot(s.ZVDU, ZPA);
  const Cplx aUU = dot(s.ZVUU, ZPA), aDD = dot(s.ZVDD, ZPA);

  // The product of ep and em is Ek^2 - M^2 = k^2, so em is the small factor at low k.
  const double ep = Ek + M, em = Ek - M;
  // gp and gm differ only in the sign of Ek, and gm vanishes when Ek equals EN. The chained
  // divisions run left to right; collecting the denominators into one product would round
  // differently.
  const double gp = (Ek + EN) * 0.5 / Ek / Ek / EN;
  const double gm = (EN - Ek) * 0.5 / Ek / Ek / EN;
  const double g0 = 0.5 / Ek / Ek / EN / M;
  // The four combinations differ in the signs of 2 Ek EN and M Ek, while M EN stays positive. With
  // Ek = 2, EN = 3 and M = 1 they are b1 = 17, b2 = -7, b3 = -11 and b4 = 13, so b1 + b3 = b2 + b4
  // = 2 M EN = 6.
  const double b1 = (2.0 * Ek * EN + M * Ek) + M * EN;
  const double b2 = (M * Ek - 2.0 * Ek * EN) + M * EN;
  const double b3 = (-2.0 * Ek * EN - M * Ek) + M * EN;
  const double b4 = (2.0 * Ek * EN - M * Ek) + M * EN;
  // chi is the scalar product of X n with K, taken from the real Cartesian components so that it
  // stays a real number rather than a Cplx.
  const double chi = (n[0] * X) * x.K[0] + (n[1] * X) * x.K[1] + (n[2] * X) * x.K[2];

  ExchangePieces p;
  // These four products carry no role symbol: they use the spin vectors by name, not through U and
  // W, so both terms get the same values at equal ZPA.
  p.ZCRUP = ibracket(s.ZVUU, ZPA);
  p.ZCRDP = ibracket(s.ZVDD, ZPA);
  p.ZVUDP = ibracket(s.ZVUD, ZPA);
  p.ZVDUP = ibracket(s.ZVDU, ZPA);
  // g3 and g4 share one bracket and differ only in gp against gm. The real pieces g1 to g4 use ZSI
  // and ZSF directly rather than a and b, which keeps them free of the role.
  p.g3 = gp * (((ep * ZSF.re - em * ZSI.re) + aDD.re) - aUU.re);
  p.g4 = gm * (((ep * ZSF.re - em * ZSI.re) + aDD.re) - aUU.re);
  p.g2 = (((aUD.re + aDU.re) - ep * ZSIF.re) - em * DELTA) * 0.5 / Ek;
  p.g1 = (((ep * ZSI.re + em * ZSF.re) - aUU.re) - aDD.re) * 0.5 / Ek;
  // G feeds the time components DGA0V0, DA3T1V0 and DA3T2V0. DA3T2V below needs the same
  // combination with the opposite sign, but spells it out in another order of addition.
  const Cplx G = ((aUU + aDD) - ep * b) - em * a;
  const Cplx i = I;

  p.DONEV0 = gp * (((aUD + aDU) - em * DELTA) - ep * ZSIF);
  p.DTWOV0 = g0 * ((sig * chi * (b1 * ZSIF - b2 * DELTA) + sig * (b2 * ep * kW - b1 * em * kU)) +
                   i * (b1 * bD - b2 * bU));
  p.DVFV0 = ((sig * (ep * ZSIF - em * DELTA) + aDU) - aUD) * 0.5 / Ek / M;
  p.DONEPV0 = sig * gm * (((aUD + aDU) - em * DELTA) - ep * ZSIF);
  p.DTWOPV0 = gm * (((chi * (ZSIF - DELTA) + ep * kW) - em * kU) + i * sig * (bD - bU));
  p.DGA0V0 = gm * G;
  p.DAD3V0 = sig * (((em * a - ep * b) + aUU) - aDD) / Ek / M;
  p.DA3T1V0 = sig * gp * G;
  p.DA3T2V0 = sig * (Ek + EN) * G / (2.0 * Ek * (M * M));
  for (int c = 1; c <= 3; ++c) {
    const Cplx zpa = ZPA(c), u = U(c), v = W(c), crk = ZCRK(c);
    const Cplx crup = p.ZCRUP(c), crdp = p.ZCRDP(c), vudp = p.ZVUDP(c), vdup = p.ZVDUP(c);
    // In the vector pieces u goes with em and v with ep, whichever spin vector the role has put
    // there.
    p.DONEV(c) = gm * ((((DELTA + ZSIF) * zpa - ep * v) - em * u) + i * sig * (crdp + crup));
    p.DTWOV(c) = g0 * (((((sig * b1 * (ZSIF * zpa - em * u) + i * b1 * crdp) +
                          sig * b2 * (ep * v - DELTA * zpa)) -
                         i * b2 * crup) +
                        b3 * (sig * (kU * zpa - chi * u) + i * (ep * s.ZCRDK(c) - a * crk))) +
                       b4 * (sig * (chi * v - kW * zpa) + i * (b * crk - em * s.ZCRUK(c))));
    p.DVFV(c) =
        (sig * (((ZSIF - DELTA) * zpa + ep * v) - em * u) + i * (crdp - crup)) * 0.5 / Ek / M;
    p.DONEPV(c) = gp * (sig * (((DELTA + ZSIF) * zpa - ep * v) - em * u) + i * (crdp + crup));
    // DTWOPV is split into a gp part, Phi, and a gm part, Psi, so unlike DONEV it does not vanish
    // when Ek equals EN.
    const Cplx Phi = (chi * (v - u) + (kU - kW) * zpa) +
                     i * sig * ((ep * s.ZCRDK(c) - em * s.ZCRUK(c)) + (b - a) * crk);
    const Cplx Psi = ((DELTA - ZSIF) * zpa + sig * (em * u - ep * v)) + i * sig * (crup - crdp);
    p.DTWOPV(c) = gp * Phi - gm * Psi;
    p.DGA0V(c) =
        gp * ((((ZSI + ZSF) * zpa - ep * s.ZVDD(c)) - em * s.ZVUU(c)) + i * sig * (vdup + vudp));
    p.DAD3V(c) =
        ((ZSI - ZSF) * zpa + sig * ((em * s.ZVUU(c) - ep * s.ZVDD(c)) + i * (vudp - vdup))) / Ek /
        M;
    p.DA3T1V(c) =
        sig * gm * ((((ZSI + ZSF) * zpa - ep * s.ZVDD(c)) - em * s.ZVUU(c)) + i * (vdup + vudp));
    p.DA3T2V(c) = -sig * (zpa + N(c)) * (((ep * b + em * a) - aUU) - aDD) * 0.5 / Ek / M / M;
  }
  return p;
}

// Compares bits instead of values, so +0 and -0 count as different and a NaN matches a NaN with
// the same bits. The failure text names the piece, and checking goes on to the next one.
#define EXPECT_SAME(a, b) EXPECT_TRUE(sameBits(a, b)) << #a

void expectSamePieces(const ExchangePieces& p, const ExchangePieces& q) {
  EXPECT_SAME(p.ZCRUP, q.ZCRUP);
  EXPECT_SAME(p.ZCRDP, q.ZCRDP);
  EXPECT_SAME(p.ZVUDP, q.ZVUDP);
  EXPECT_SAME(p.ZVDUP, q.ZVDUP);
  EXPECT_SAME(p.g1, q.g1);
  EXPECT_SAME(p.g2, q.g2);
  EXPECT_SAME(p.g3, q.g3);
  EXPECT_SAME(p.g4, q.g4);
  EXPECT_SAME(p.DONEV0, q.DONEV0);
  EXPECT_SAME(p.DTWOV0, q.DTWOV0);
  EXPECT_SAME(p.DVFV0, q.DVFV0);
  EXPECT_SAME(p.DONEPV0, q.DONEPV0);
  EXPECT_SAME(p.DTWOPV0, q.DTWOPV0);
  EXPECT_SAME(p.DGA0V0, q.DGA0V0);
  EXPECT_SAME(p.DAD3V0, q.DAD3V0);
  EXPECT_SAME(p.DA3T1V0, q.DA3T1V0);
  EXPECT_SAME(p.DA3T2V0, q.DA3T2V0);
  EXPECT_SAME(p.DONEV, q.DONEV);
  EXPECT_SAME(p.DTWOV, q.DTWOV);
  EXPECT_SAME(p.DVFV, q.DVFV);
  EXPECT_SAME(p.DONEPV, q.DONEPV);
  EXPECT_SAME(p.DTWOPV, q.DTWOPV);
  EXPECT_SAME(p.DGA0V, q.DGA0V);
  EXPECT_SAME(p.DAD3V, q.DAD3V);
  EXPECT_SAME(p.DA3T1V, q.DA3T1V);
  EXPECT_SAME(p.DA3T2V, q.DA3T2V);
}

// A proper rotation (Euler angles z-y-z).
struct Rotation {
  double R[3][3];
  // R is Rz(al) Ry(be) Rz(ga), with T holding the product of the last two. It must stay a proper
  // rotation: a reflection would flip the sign of every vector product against its ordinary
  // vectors and break the invariance test.
  Rotation(double al, double be, double ga) {
    const double ca = std::cos(al), sa = std::sin(al), cb = std::cos(be), sb = std::sin(be);
    const double cg = std::cos(ga), sg = std::sin(ga);
    const double Rz1[3][3] = {{ca, -sa, 0}, {sa, ca, 0}, {0, 0, 1}};
    const double Ry[3][3] = {{cb, 0, sb}, {0, 1, 0}, {-sb, 0, cb}};
    const double Rz2[3][3] = {{cg, -sg, 0}, {sg, cg, 0}, {0, 0, 1}};
    double T[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        T[i][j] = 0;
        for (int l = 0; l < 3; ++l) T[i][j] += Ry[i][l] * Rz2[l][j];
      }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        R[i][j] = 0;
        for (int l = 0; l < 3; ++l) R[i][j] += Rz1[i][l] * T[l][j];
      }
  }
  // A real matrix acts on Cartesian components, so the spherical ones are converted, rotated and
  // converted back. Real and imaginary parts rotate alike.
  Sph operator()(const Sph& a) const {
    Cplx v[3], r[3];
    cartesian(a, v);
    for (int i = 0; i < 3; ++i) r[i] = R[i][0] * v[0] + R[i][1] * v[1] + R[i][2] * v[2];
    return spherical(r[0], r[1], r[2]);
  }
  // The output must not be the input array, since r[0] is written before v[0] is read for the
  // later rows.
  void operator()(const double v[3], double r[3]) const {
    for (int i = 0; i < 3; ++i) r[i] = R[i][0] * v[0] + R[i][1] * v[1] + R[i][2] * v[2];
  }
};

// Fills the vector inputs of a term with general vectors (no axis along q),
// keeping every derived input consistent.
void setVectors(ExchangeTerm& t, const double n[3], const double K[3], const Sph& N, const Sph& VUU,
                const Sph& VDD, const Sph& VUD, const Sph& VDU, bool termA) {
  // Only the vectors and what follows from them are replaced; energies, scalars and the role sign
  // stay as makeExchangeTerm left them. termA must therefore match the role the term was built
  // with.
  for (int j = 0; j < 3; ++j) t.n[j] = n[j];
  for (int j = 0; j < 3; ++j) t.K[j] = K[j];
  t.PGd = spherical(Cplx(n[0]), Cplx(n[1]), Cplx(n[2]));
  t.ZK = spherical(Cplx(K[0]), Cplx(K[1]), Cplx(K[2]));
  t.N = N;
  t.ZVUU = VUU;
  t.ZVDD = VDD;
  t.ZVUD = VUD;
  t.ZVDU = VDU;
  t.ZCRUK = ibracket(VUU, t.ZK);
  t.ZCRDK = ibracket(VDD, t.ZK);
  t.U = termA ? VUD : VDU;
  t.W = termA ? VDU : VUD;
  t.kU = dot(t.U, t.ZK);
  t.kW = dot(t.W, t.ZK);
  // The two stored differences run in opposite directions, kU - kW but W - U, as the Phi part of
  // DTWOPV needs them.
  t.KmK = t.kU - t.kW;
  for (int c = 1; c <= 3; ++c) t.WmU(c) = t.W(c) - t.U(c);
}

// The tolerance is absolute and applies to the real and imaginary part of each component
// separately.
void expectNear(const Sph& a, const Sph& b, double tol, const char* what) {
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NEAR(a(c).re, b(c).re, tol) << what << "(" << c << ")";
    EXPECT_NEAR(a(c).im, b(c).im, tol) << what << "(" << c << ")";
  }
}
void expectNear(Cplx a, Cplx b, double tol, const char* what) {
  EXPECT_NEAR(a.re, b.re, tol) << what;
  EXPECT_NEAR(a.im, b.im, tol) << what;
}

}  // namespace

TEST(ExchangePieces, HotPathGivesTheBitsOfTheLiteralFormulas) {
  // The seed changes only the spin blocks; the kinematics stay the same. Any regrouping of a sum
  // or product in the tested path fails here even if it is algebraically equal, unless
  // literalPieces is regrouped in the same way.
  for (uint64_t seed : {1u, 2u, 3u}) {
    ExchangeFixture f = makeFixture(8, seed);
    for (double delta : {1.0, 0.0}) {
      f.sp.DELTA = delta;
      for (ExchangeRole role : {ExchangeRole::A, ExchangeRole::B}) {
        const ExchangeTerm t = termOf(role, f);
        // The values run from about the first grid point, k_F/8 = 0.158, to the last, k_F =
        // 250/197.33 = 1.2669.
        for (double k : {0.158, 0.9, 1.2669}) {
          ExchangeGeometry g;
          ExchangePieces p;
          exchangeGeometry(t, k, 4.0, g);
          exchangePieces(t, g, p);
          expectSamePieces(p, literalPieces(role, f, k, 4.0));
        }
      }
    }
  }
}

TEST(ExchangePieces, VectorPiecesRotateAsVectorsAndTheRestIsInvariant) {
  // Every piece is built from scalar and vector products, so rotating all the
  // input vectors rotates the vector pieces and leaves the time components and
  // the real pieces unchanged. Catches a wrong component or pairing anywhere.
  const ExchangeFixture f = makeFixture(8, 5);
  const Rotation rot(0.4, 1.1, -0.7);
  Lcg r(23);
  // The fixture has p'_y = 0 and K along z, and such zeros could hide a wrong component. Here n
  // and K have no zero component, and 0.1296 + 0.2304 + 0.64 = 1 keeps n a unit vector.
  const double n[3] = {0.36, -0.48, 0.8};  // unit vector
  const double K[3] = {0.3, 0.9, -2.1};
  const Sph N = r.snext(), VUU = r.snext(), VDD = r.snext(), VUD = r.snext(), VDU = r.snext();
  double nr[3], Kr[3];
  rot(n, nr);
  rot(K, Kr);
  for (ExchangeRole role : {ExchangeRole::A, ExchangeRole::B}) {
    const bool A = role == ExchangeRole::A;
    // tr starts as a copy of t, so both share energies and scalars and any difference in the
    // pieces comes from the vectors alone.
    ExchangeTerm t = termOf(role, f), tr = t;
    setVectors(t, n, K, N, VUU, VDD, VUD, VDU, A);
    setVectors(tr, nr, Kr, rot(N), rot(VUU), rot(VDD), rot(VUD), rot(VDU), A);
    ExchangeGeometry g, gr;
    ExchangePieces p, pr;
    exchangeGeometry(t, 0.7, 2.0, g);
    exchangeGeometry(tr, 0.7, 2.0, gr);
    exchangePieces(t, g, p);
    exchangePieces(tr, gr, pr);
    // Rotating before or after the formulas rounds differently, so this comparison needs a
    // tolerance instead of equal bits.
    const double tol = 1e-12;
    expectNear(rot(p.DONEV), pr.DONEV, tol, "DONEV");
    expectNear(rot(p.DTWOV), pr.DTWOV, tol, "DTWOV");
    expectNear(rot(p.DVFV), pr.DVFV, tol, "DVFV");
    expectNear(rot(p.DONEPV), pr.DONEPV, tol, "DONEPV");
    expectNear(rot(p.DTWOPV), pr.DTWOPV, tol, "DTWOPV");
    expectNear(rot(p.DGA0V), pr.DGA0V, tol, "DGA0V");
    expectNear(rot(p.DAD3V), pr.DAD3V, tol, "DAD3V");
    expectNear(rot(p.DA3T1V), pr.DA3T1V, tol, "DA3T1V");
    expectNear(rot(p.DA3T2V), pr.DA3T2V, tol, "DA3T2V");
    expectNear(p.DONEV0, pr.DONEV0, tol, "DONEV0");
    expectNear(p.DTWOV0, pr.DTWOV0, tol, "DTWOV0");
    expectNear(p.DVFV0, pr.DVFV0, tol, "DVFV0");
    expectNear(p.DONEPV0, pr.DONEPV0, tol, "DONEPV0");
    expectNear(p.DTWOPV0, pr.DTWOPV0, tol, "DTWOPV0");
    expectNear(p.DGA0V0, pr.DGA0V0, tol, "DGA0V0");
    expectNear(p.DAD3V0, pr.DAD3V0, tol, "DAD3V0");
    expectNear(p.DA3T1V0, pr.DA3T1V0, tol, "DA3T1V0");
    expectNear(p.DA3T2V0, pr.DA3T2V0, tol, "DA3T2V0");
    EXPECT_NEAR(p.g1, pr.g1, tol);
    EXPECT_NEAR(p.g2, pr.g2, tol);
    EXPECT_NEAR(p.g3, pr.g3, tol);
    EXPECT_NEAR(p.g4, pr.g4, tol);
  }
}

TEST(ExchangePieces, TermsAAndBDifferAsTheRoleTableSays) {
  // Same point, same grid momentum and the same E_N in both terms: what is
  // left is the role table.
  const ExchangeFixture f = makeFixture(8, 9);
  const ExchangeTerm ta = termOf(ExchangeRole::A, f);
  ExchangeTerm tb = termOf(ExchangeRole::B, f);
  // EN is Ep in term A and Ef in term B. Making it equal, and passing term A's geometry to both
  // calls, gives both the same gamma factors and ZPA.
  tb.EN = ta.EN;
  ExchangeGeometry g;
  exchangeGeometry(ta, 0.9, 4.0, g);
  ExchangePieces pa, pb;
  exchangePieces(ta, g, pa);
  exchangePieces(tb, g, pb);
  // No role symbol: equal.
  EXPECT_SAME(pa.DONEV0, pb.DONEV0);
  EXPECT_SAME(pa.g1, pb.g1);
  EXPECT_SAME(pa.g2, pb.g2);
  EXPECT_SAME(pa.g3, pb.g3);
  EXPECT_SAME(pa.g4, pb.g4);
  // DA3T1V changes sign as a whole.
  for (int c = 1; c <= 3; ++c) {
    // The sign multiplies the whole expression and negation is exact, so equality without a
    // tolerance holds. EXPECT_EQ also accepts +0 against -0, which a bitwise check would not.
    EXPECT_EQ(pa.DA3T1V(c).re, -pb.DA3T1V(c).re);
    EXPECT_EQ(pa.DA3T1V(c).im, -pb.DA3T1V(c).im);
  }
  // DGA0V only in the sign of its i(ZVDUP + ZVUDP) term, DAD3V only in the
  // sign of its sigma bracket.
  const double Ek = g.Ek, EN = ta.EN, M = f.run.M;
  const double gp = (Ek + EN) * 0.5 / Ek / Ek / EN;
  for (int c = 1; c <= 3; ++c) {
    // Subtracting cancels the part common to both terms and doubles the part that carries the
    // sign; for DAD3V the sum does the reverse and leaves the ZSI - ZSF part.
    const Cplx diff = pa.DGA0V(c) - pb.DGA0V(c);
    const Cplx want = 2.0 * gp * (I * (pa.ZVDUP(c) + pa.ZVUDP(c)));
    expectNear(diff, want, 1e-14, "DGA0V A-B");
    const Cplx sum = pa.DAD3V(c) + pb.DAD3V(c);
    const Cplx want2 = 2.0 * ((f.w.ZSI - f.w.ZSF) * g.ZPA(c)) / Ek / M;
    expectNear(sum, want2, 1e-14, "DAD3V A+B");
  }
}

TEST(ExchangePieces, EqualEnergiesRemoveTheGammaMinusPieces) {
  // Term A at k = p: E_k = E_N = E_p, so gamma- = 0.
  const ExchangeFixture f = makeFixture(8);
  const ExchangeTerm t = termOf(ExchangeRole::A, f);
  ExchangeGeometry g;
  exchangeGeometry(t, f.ep.p, 4.0, g);
  // The zeros below are exact only if the two energies agree to the last bit, so the test stops
  // here if they do not.
  ASSERT_EQ(g.Ek, t.EN);
  ExchangePieces p;
  exchangePieces(t, g, p);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(cabs(p.DONEV(c)), 0.0);
    EXPECT_EQ(cabs(p.DA3T1V(c)), 0.0);
    // The gp Phi part survives, which shows that the zeros come from gamma- and not from vanishing
    // inputs.
    EXPECT_NE(cabs(p.DTWOPV(c)), 0.0);
  }
  EXPECT_EQ(cabs(p.DONEPV0), 0.0);
  EXPECT_EQ(cabs(p.DTWOPV0), 0.0);
  EXPECT_EQ(cabs(p.DGA0V0), 0.0);
  EXPECT_EQ(p.g4, 0.0);
  EXPECT_NE(p.g3, 0.0);
}

TEST(ExchangePieces, DA3T2VLiesAlongZPAPlusN) {
  const ExchangeFixture f = makeFixture(8, 4);
  for (ExchangeRole role : {ExchangeRole::A, ExchangeRole::B}) {
    const ExchangeTerm t = termOf(role, f);
    ExchangeGeometry g;
    exchangeGeometry(t, 0.5, 4.0, g);
    ExchangePieces p;
    exchangePieces(t, g, p);
    // components 1 and 2 share one complex factor: D(1) (ZPA+N)(2) = D(2) (ZPA+N)(1)
    const Cplx l = p.DA3T2V(1) * (g.ZPA(2) + t.N(2));
    const Cplx r = p.DA3T2V(2) * (g.ZPA(1) + t.N(1));
    // Multiplying crosswise avoids dividing by the common factor. The tolerance scales with the
    // product, and the check that it is nonzero keeps 0 = 0 from passing.
    expectNear(l, r, 1e-15 * (cabs(l) + 1e-300), "DA3T2V");
    EXPECT_NE(cabs(l), 0.0);
  }
}

TEST(ExchangePieces, AccumulationAddsZetaTimesEachPiece) {
  // Two points into zero sums: S = zeta1 P1 + zeta2 P2 for every sum, the real
  // pieces times a complex zeta.
  const ExchangeFixture f = makeFixture(8, 6);
  const ExchangeTerm t = termOf(ExchangeRole::B, f);
  ExchangeGeometry g1, g2;
  ExchangePieces p1, p2;
  exchangeGeometry(t, 0.3, 4.0, g1);
  exchangePieces(t, g1, p1);
  exchangeGeometry(t, 0.6, 2.0, g2);
  exchangePieces(t, g2, p2);
  CurrentSums s;
  // The grid weights 4 and 2 are already inside wZk, so the pieces themselves are unweighted and
  // must not be multiplied by them again.
  accumulatePieces(p1, g1.wZk, s);
  accumulatePieces(p2, g2.wZk, s);
  const Cplx z1 = g1.wZk, z2 = g2.wZk;
  expectNear(s.TWOPV0, z1 * p1.DTWOPV0 + z2 * p2.DTWOPV0, 1e-15, "TWOPV0");
  expectNear(s.A3T2V0, z1 * p1.DA3T2V0 + z2 * p2.DA3T2V0, 1e-15, "A3T2V0");
  expectNear(s.I3, Cplx(z1.re * p1.g3 + z2.re * p2.g3, z1.im * p1.g3 + z2.im * p2.g3), 1e-15, "I3");
  expectNear(s.I1, Cplx(z1.re * p1.g1 + z2.re * p2.g1, z1.im * p1.g1 + z2.im * p2.g1), 1e-15, "I1");
  for (int c = 1; c <= 3; ++c) {
    expectNear(s.ONEV(c), z1 * p1.DONEV(c) + z2 * p2.DONEV(c), 1e-15, "ONEV");
    expectNear(s.A3T1V(c), z1 * p1.DA3T1V(c) + z2 * p2.DA3T1V(c), 1e-15, "A3T1V");
  }
  // zeta is purely imaginary, so the real pieces leave Re I1..I4 at zero.
  EXPECT_EQ(s.I1.re, 0.0);
  EXPECT_EQ(s.I4.re, 0.0);
}
