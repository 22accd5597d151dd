/*
 * Computes the time component Z2J0 and the three space components Z2J of an exchange current for
 * one spin pair. run calls term for A and then for B. Each call integrates nine pieces and four
 * scalars over an internal momentum k, closes the sums and combines them into six currents
 * weighted by WGTA and WGTB. A overwrites the result and B adds to it, so A must come first, and
 * run zeroes the result when A is off. The two terms share their formulas, apart from the sign sg
 * and swapped final and initial quantities.
 */
#include "exchange_ref.h"
namespace ref {
static const double XMPI2 = 0.4820087282435328;

// S must arrive zeroed because the loop adds to it, and ILOOP counts up from the caller's value.
// Z2J0 and Z2J are read only for term B.
void term(const In& in, bool A, Sums& S, int32_t& ILOOP, C& Z2J0, V3& Z2J) {
  const double M = in.M;
  // spin-pair constants (momentum transfer over OMBAR)
  V3 ZK;
  ZK[3] = dv(in.QSP[3], in.OMBAR); ZK[1] = dv(in.QSP[1], in.OMBAR); ZK[2] = dv(in.QSP[2], in.OMBAR);
  V3 ZCRUK = ibr(in.ZVUU, ZK), ZCRDK = ibr(in.ZVDD, ZK);
  // Cartesian form of ZK: the transfer lies along z, so only the third entry can be nonzero.
  double K[3] = {0.0 / in.OMBAR, 0.0 / in.OMBAR, in.q / in.OMBAR};
  // Twice the G3 read below, so G3 / GA2 comes to 0.5; this needs a nonzero FF[5].
  const double GA2 = 2.0 * in.FF[5];
  const double rr = in.OMBAR * 0.5 / M;
  // roles
  const double sg = A ? 1.0 : -1.0;
  // G marks the nucleon whose momentum enters the logarithm, N the other one: final and initial
  // for A, the reverse for B.
  const double EG = A ? in.Ef : in.Ep;
  const double pG = A ? std::sqrt(in.Ef * in.Ef - M * M) : std::sqrt(in.Ep * in.Ep - M * M);
  const V3& PG = A ? in.ZPF : in.ZPM;
  const double dG = A ? in.pf : in.p;
  double n[3];
  // The transverse components pfx and pfy serve both nucleons, since a transfer along z leaves
  // them unchanged; only the z component and the length differ.
  if (A) { n[0] = in.pfx / in.pf; n[1] = in.pfy / in.pf; n[2] = in.pfz / in.pf; }
  else { n[0] = in.pfx / in.p; n[1] = in.pfy / in.p; n[2] = in.pz / in.p; }
  const double EN = A ? in.Ep : in.Ef;
  const V3& U = A ? in.ZVUD : in.ZVDU;
  const V3& W = A ? in.ZVDU : in.ZVUD;
  const C aa = A ? in.ZSI : in.ZSF;
  const C bb = A ? in.ZSF : in.ZSI;
  const V3& NN = A ? in.ZPM : in.ZPF;
  const C DEL = mk(in.DELTA);
  const C ZSIF = in.ZSIF, ZSI = in.ZSI, ZSF = in.ZSF;

  // grid
  const int32_t Nk = trunc32(((in.KG - in.SK) + in.SK) / in.SK);
  // The grid starts at SK, not 0: the factor k in Z makes the integrand vanish at k = 0, so that
  // Simpson end point adds nothing.
  double k = in.SK, w = 4.0;
  const double M2 = M * M;
  const double Y0 = (M * M + M * M) - XMPI2;
  C Zlast = mk(0.0);
  V3 Pv[9]; C Pt[9]; double gl[4] = {0, 0, 0, 0};
  for (int32_t ip = 1; ip <= Nk; ++ip) {
    ILOOP = ILOOP + 1;
    const double Ek = std::sqrt(k * k + M2);
    const double y = Y0 - 2.0 * Ek * EG;
    // Integrating 1/(y + 2 k pG x) over the cosine x from -1 to 1 gives L / (2 k pG). Both
    // arguments of the quotient must have the same sign.
    const double L = std::log((y + 2.0 * k * pG) / (y - 2.0 * k * pG));
    const C c = mk(0.0, (in.PI * k) / pG);  // i*(pi k)/pG : real part 0
    const C Z = mul(c, mk(L));
    const C wZ = C{w * Z.r, w * Z.i};
    // Mean of k x under that same weight, 2k/L - y/(2 pG). It replaces the angular integral of the
    // vector k by X times the unit vector along PG.
    const double X = 2.0 * k / L + ((2.0 * Ek * EG + XMPI2) - 2.0 * M2) * 0.5 / pG;
    V3 ZPA;
    for (int j = 1; j <= 3; ++j) ZPA[j] = rm(X, dv(PG[j], dG));
    const V3 ZCRK = ibr(ZPA, ZK);
    const C bU = sdot(in.ZVUU, ZCRK), bD = sdot(in.ZVDD, ZCRK);
    const C kUD = sdot(in.ZVUD, ZK), kDU = sdot(in.ZVDU, ZK);
    const C aUD = sdot(in.ZVUD, ZPA), aDU = sdot(in.ZVDU, ZPA), aUU = sdot(in.ZVUU, ZPA),
            aDD = sdot(in.ZVDD, ZPA);
    const C kU = A ? kUD : kDU, kW = A ? kDU : kUD;

    // real coefficients
    const double ep = Ek + M, em = Ek - M;
    const double gp = (Ek + EN) * 0.5 / Ek / Ek / EN;
    const double gm = (EN - Ek) * 0.5 / Ek / Ek / EN;
    const double g0 = 0.5 / Ek / Ek / EN / M;
    const double b1 = (2.0 * Ek * EN + M * Ek) + M * EN;
    const double b2 = (M * Ek - 2.0 * Ek * EN) + M * EN;
    const double b3 = (-2.0 * Ek * EN - M * Ek) + M * EN;
    const double b4 = (2.0 * Ek * EN - M * Ek) + M * EN;
    // Cartesian scalar product of the averaged momentum X n with K.
    const double chi = (n[0] * X) * K[0] + (n[1] * X) * K[1] + (n[2] * X) * K[2];
    const V3 ZCRUP = ibr(in.ZVUU, ZPA), ZCRDP = ibr(in.ZVDD, ZPA), ZVUDP = ibr(in.ZVUD, ZPA),
             ZVDUP = ibr(in.ZVDU, ZPA);
    // The scalars g1 to g4 keep only the real parts of the spin blocks. g3 and g4 share one
    // bracket and differ only in the factor gp or gm.
    const double g3 = gp * (((ep * ZSF.r - em * ZSI.r) + aDD.r) - aUU.r);
    const double g4 = gm * (((ep * ZSF.r - em * ZSI.r) + aDD.r) - aUU.r);
    const double g2 = (((aUD.r + aDU.r) - ep * ZSIF.r) - em * in.DELTA) * 0.5 / Ek;
    const double g1 = (((ep * ZSI.r + em * ZSF.r) - aUU.r) - aDD.r) * 0.5 / Ek;
    const C G = sub(sub(add(aUU, aDD), rm(ep, bb)), rm(em, aa));
    const C is = mul(Iu, mk(sg));  // i*sigma

    C T[9]; V3 D[9];
    // DONEV0
    T[0] = rm(gp, sub(sub(add(aUD, aDU), rm(em, DEL)), rm(ep, ZSIF)));
    // DONEV
    for (int c3 = 1; c3 <= 3; ++c3)
      D[0][c3] = rm(gm, add(sub(sub(mul(add(DEL, ZSIF), ZPA[c3]), rm(ep, W[c3])), rm(em, U[c3])),
                            mul(is, add(ZCRDP[c3], ZCRUP[c3]))));
    // DTWOV0
    {
      C t1 = rm(sg * chi, sub(rm(b1, ZSIF), rm(b2, DEL)));
      C t2 = rm(sg, sub(rm(b2 * ep, kW), rm(b1 * em, kU)));
      C t3 = im(sub(rm(b1, bD), rm(b2, bU)));
      T[1] = rm(g0, add(add(t1, t2), t3));
    }
    for (int c3 = 1; c3 <= 3; ++c3) {
      // u1 to u4 contain no ZK; u5 and u6 are linear in it, through kU, kW, chi and the ZCR..K
      // products. The time part T[1] is linear in ZK throughout.
      C u1 = rm(sg * b1, sub(mul(ZSIF, ZPA[c3]), rm(em, U[c3])));
      C u2 = mul(rm(b1, Iu), ZCRDP[c3]);
      C u3 = rm(sg * b2, sub(rm(ep, W[c3]), rm(in.DELTA, ZPA[c3])));
      C u4 = mul(rm(b2, Iu), ZCRUP[c3]);
      C u5 = rm(b3, add(rm(sg, sub(mul(kU, ZPA[c3]), rm(chi, U[c3]))),
                        im(sub(rm(ep, ZCRDK[c3]), mul(aa, ZCRK[c3])))));
      C u6 = rm(b4, add(rm(sg, sub(rm(chi, W[c3]), mul(kW, ZPA[c3]))),
                        im(sub(mul(bb, ZCRK[c3]), rm(em, ZCRUK[c3])))));
      D[1][c3] = rm(g0, add(add(sub(add(add(u1, u2), u3), u4), u5), u6));
    }
    // DVFV0
    T[2] = dv(dv(rm(0.5, sub(add(rm(sg, sub(rm(ep, ZSIF), rm(em, DEL))), aDU), aUD)), Ek), M);
    for (int c3 = 1; c3 <= 3; ++c3) {
      C br = add(rm(sg, sub(add(mul(sub(ZSIF, DEL), ZPA[c3]), rm(ep, W[c3])), rm(em, U[c3]))),
                 im(sub(ZCRDP[c3], ZCRUP[c3])));
      D[2][c3] = dv(dv(rm(0.5, br), Ek), M);
    }
    // DONEPV0
    T[3] = rm(sg * gm, sub(sub(add(aUD, aDU), rm(em, DEL)), rm(ep, ZSIF)));
    // As sg * sg = 1, this is the DONEV bracket times sg, with gp in place of gm; the time part
    // swaps the factors the other way.
    for (int c3 = 1; c3 <= 3; ++c3)
      D[3][c3] = rm(gp, add(rm(sg, sub(sub(mul(add(DEL, ZSIF), ZPA[c3]), rm(ep, W[c3])), rm(em, U[c3]))),
                            im(add(ZCRDP[c3], ZCRUP[c3]))));
    // DTWOPV0
    T[4] = rm(gm, add(sub(add(rm(chi, sub(ZSIF, DEL)), rm(ep, kW)), rm(em, kU)), mul(is, sub(bD, bU))));
    for (int c3 = 1; c3 <= 3; ++c3) {
      // Phi gathers what is linear in ZK, Psi what is free of it; they take different energy
      // factors.
      C Phi = add(add(rm(chi, sub(W[c3], U[c3])), mul(sub(kU, kW), ZPA[c3])),
                  mul(is, add(sub(rm(ep, ZCRDK[c3]), rm(em, ZCRUK[c3])), mul(sub(bb, aa), ZCRK[c3]))));
      C Psi = add(add(mul(sub(DEL, ZSIF), ZPA[c3]), rm(sg, sub(rm(em, U[c3]), rm(ep, W[c3])))),
                  mul(is, sub(ZCRUP[c3], ZCRDP[c3])));
      D[4][c3] = sub(rm(gp, Phi), rm(gm, Psi));
    }
    // DGA0V0
    T[5] = rm(gm, G);
    for (int c3 = 1; c3 <= 3; ++c3)
      D[5][c3] = rm(gp, add(sub(sub(mul(add(ZSI, ZSF), ZPA[c3]), rm(ep, in.ZVDD[c3])), rm(em, in.ZVUU[c3])),
                            mul(is, add(ZVDUP[c3], ZVUDP[c3]))));
    // DAD3V0
    T[6] = dv(dv(rm(sg, sub(add(sub(rm(em, aa), rm(ep, bb)), aUU), aDD)), Ek), M);
    for (int c3 = 1; c3 <= 3; ++c3)
      D[6][c3] = dv(dv(add(mul(sub(ZSI, ZSF), ZPA[c3]),
                           rm(sg, add(sub(rm(em, in.ZVUU[c3]), rm(ep, in.ZVDD[c3])), im(sub(ZVUDP[c3], ZVDUP[c3]))))),
                       Ek), M);
    // DA3T1V0
    T[7] = rm(sg * gp, G);
    for (int c3 = 1; c3 <= 3; ++c3)
      D[7][c3] = rm(sg * gm, add(sub(sub(mul(add(ZSI, ZSF), ZPA[c3]), rm(ep, in.ZVDD[c3])), rm(em, in.ZVUU[c3])),
                                 im(add(ZVDUP[c3], ZVUDP[c3]))));
    // DA3T2V0
    T[8] = dv(rm(sg * (Ek + EN), G), 2.0 * Ek * (M * M));
    {
      // F is -G, so with the -sg below the space part is sg (ZPA + NN) G / (2 Ek M^2), matching
      // the time part's sg (Ek + EN) G / (2 Ek M^2).
      C F = sub(sub(add(rm(ep, bb), rm(em, aa)), aUU), aDD);
      for (int c3 = 1; c3 <= 3; ++c3)
        D[8][c3] = dv(dv(dv(rm(0.5, mul(rm(-sg, add(ZPA[c3], NN[c3])), F)), Ek), M), M);
    }
    // accumulate: time sums, I3 I4 I2 I1, vector sums by component
    for (int j = 0; j < 9; ++j) S.t[j] = add(S.t[j], mul(wZ, T[j]));
    S.I3 = add(S.I3, C{wZ.r * g3, wZ.i * g3});
    S.I4 = add(S.I4, C{wZ.r * g4, wZ.i * g4});
    S.I2 = add(S.I2, C{wZ.r * g2, wZ.i * g2});
    S.I1 = add(S.I1, C{wZ.r * g1, wZ.i * g1});
    for (int c3 = 1; c3 <= 3; ++c3)
      for (int j = 0; j < 9; ++j) S.v[j][c3] = add(S.v[j][c3], mul(wZ, D[j][c3]));
    // Stored without the weight w, for the end-point correction after the loop.
    Zlast = Z;
    for (int j = 0; j < 9; ++j) { Pt[j] = T[j]; Pv[j] = D[j]; }
    gl[0] = g1; gl[1] = g2; gl[2] = g3; gl[3] = g4;
    // Alternates 4, 2, 4, 2 along the grid.
    w = 6.0 - w;
    k = k + in.SK;
  }
  // closing
  if (Nk >= 1) {
    // Taking one unweighted last point away turns its weight 2 into the Simpson end weight 1: four
    // points get 4, 2, 4, 1 times SK/3. This relies on an even Nk, where the last weight is 2.
    const double h = in.SK / 3.0;
    for (int j = 0; j < 9; ++j) {
      for (int c3 = 1; c3 <= 3; ++c3) S.v[j][c3] = rm(h, sub(S.v[j][c3], mul(Zlast, Pv[j][c3])));
      S.t[j] = rm(h, sub(S.t[j], mul(Zlast, Pt[j])));
    }
    S.I1 = rm(h, sub(S.I1, rm(gl[0], Zlast)));
    S.I2 = rm(h, sub(S.I2, rm(gl[1], Zlast)));
    S.I3 = rm(h, sub(S.I3, rm(gl[2], Zlast)));
    S.I4 = rm(h, sub(S.I4, rm(gl[3], Zlast)));
  }
  // scaling TWOV TWOPV
  for (int c3 = 1; c3 <= 3; ++c3) { S.v[1][c3] = C{S.v[1][c3].r * rr, S.v[1][c3].i * rr}; S.v[4][c3] = C{S.v[4][c3].r * rr, S.v[4][c3].i * rr}; }
  // ZK was divided by OMBAR, so the factor OMBAR / (2M) restores the transfer and adds 1/(2M). It
  // must be applied before six reads the pieces.
  S.t[1] = C{S.t[1].r * rr, S.t[1].i * rr};
  S.t[4] = C{S.t[4].r * rr, S.t[4].i * rr};

  // flavour currents
  const double F10 = in.FF[0], F20 = in.FF[1], G0 = in.FF[2], F13 = in.FF[3], F23 = in.FF[4], G3 = in.FF[5],
               F18 = in.FF[6], F28 = in.FF[7], G8 = in.FF[8];
  const double t3 = in.T3, ta = in.TAU3;
  // Turns nine pieces, in the order of the header, into six currents. It also reads I1, I2, I3 and
  // I4 from S by reference, so it may run only after the closing step.
  auto six = [&](const C s[9], double qq, double kap, C out[6]) {
    const C ONEV = s[0], TWOV = s[1], VFV = s[2], ONEPV = s[3], TWOPV = s[4], GA0V = s[5], AD3V = s[6],
            A3T1V = s[7], A3T2V = s[8];
    out[0] = mul(rm(-1.224744871391589, Iu), add(rm(F10, ONEV), rm(F20, TWOV)));
    {
      C x1 = rm(t3, add(rm(F13, ONEV), rm(F23, TWOV)));
      // The sg * ta parts change sign between A and B; the t3 parts do not.
      C x2 = rm(sg * ta, add(rm(F13, ONEPV), rm(F23, TWOPV)));
      C x3 = rm(2.0 * sg * ta * (F13 + G3 / GA2), VFV);
      C x4 = rm(4.0 * ta * (qq / in.QBAR2) * (F13 + kap * G3 / GA2), S.I2);
      out[1] = mul(Iu, add(add(add(x1, x2), x3), x4));
    }
    out[2] = mul(rm(0.8660254037844386, Iu), add(rm(F18, ONEV), rm(F28, TWOV)));
    out[3] = mul(rm(3.0, rm(0.408248290463863 * G0, Iu)), GA0V);
    {
      C y1 = rm(sg * ta * (G3 + (F13 + F23) / GA2), AD3V);
      C y2 = rm(t3 * G3, GA0V);
      C y3 = rm(sg * ta * G3, A3T1V);
      C y4 = rm(sg * ta * (F23 / GA2), A3T2V);
      C y5 = rm(t3 * qq * in.GPOLE, sub(S.I3, dv(rm(2.0, S.I1), M)));
      C y6 = rm(ta * qq * in.GPOLE, S.I4);
      out[4] = mul(neg(Iu), add(add(sub(sub(sub(y1, y2), y3), y4), y5), y6));
    }
    out[5] = mul(rm(G8, rm(0.8660254037844386, Iu)), GA0V);
  };
  C cur[3][6], cur0[6];
  for (int c3 = 1; c3 <= 3; ++c3) {
    C s[9];
    for (int j = 0; j < 9; ++j) s[j] = S.v[j][c3];
    six(s, in.q, A ? 2.0 : 1.0, cur[c3 - 1]);
  }
  six(S.t, in.OMBAR, 1.0, cur0);
  // Summation orders as 1-based current numbers. Each list names every current once, so the order
  // affects only rounding.
  const int o0[6] = {4, 5, 6, 1, 2, 3}, ov[6] = {2, 5, 3, 1, 4, 6};
  // A starts from its own first product and discards the old Z2J0; B starts from the value already
  // there.
  C z = A ? rm(in.WGTA[o0[0] - 1], cur0[o0[0] - 1]) : add(Z2J0, rm(in.WGTA[o0[0] - 1], cur0[o0[0] - 1]));
  for (int m = 1; m < 6; ++m) z = add(z, rm(in.WGTA[o0[m] - 1], cur0[o0[m] - 1]));
  Z2J0 = z;
  for (int c3 = 1; c3 <= 3; ++c3) {
    C v = A ? rm(in.WGTB[ov[0] - 1], cur[c3 - 1][ov[0] - 1])
            : add(Z2J[c3], rm(in.WGTB[ov[0] - 1], cur[c3 - 1][ov[0] - 1]));
    for (int m = 1; m < 6; ++m) v = add(v, rm(in.WGTB[ov[m] - 1], cur[c3 - 1][ov[m] - 1]));
    Z2J[c3] = v;
  }
}

Out run(const In& in) {
  Out o{};
  o.ILOOP = 0;
  auto zero = [](Sums& s) { s = Sums{}; };
  // Returns before either term, leaving ILOOP and both point counts at 0.
  if (in.NPK == 0) { o.Z2J0 = mk(0); for (int c = 1; c <= 3; ++c) o.Z2J[c] = mk(0); return o; }
  // nA keeps A's point count, because ILOOP is reset before B.
  if (in.ICONTA != 0) { Sums s; zero(s); term(in, true, s, o.ILOOP, o.Z2J0, o.Z2J); o.last = s; o.nA = o.ILOOP; }
  else { o.Z2J0 = mk(0); for (int c = 1; c <= 3; ++c) o.Z2J[c] = mk(0); }
  o.ILOOP = 0;
  // When both terms run, last holds B's closed and scaled sums and replaces those of A.
  if (in.ICONTB != 0) { Sums s; zero(s); term(in, false, s, o.ILOOP, o.Z2J0, o.Z2J); o.last = s; o.nB = o.ILOOP; }
  return o;
}
}  // namespace ref
