#!/usr/bin/env python3
"""Independent reference for dravo without exchange terms.

A second implementation, in Python, of dravo's kinetic-energy, final-energy and
momentum-transfer loops, vertex, spinors, current and integrand (exchange terms
off), together with the pieces of the run set-up, the form factors and the 3j
symbol they read. It is written from the physics formulas alone, not from the
C++ sources, and uses IEEE doubles with the same order of evaluation, so it
reproduces the program's numbers to the last bit. It writes the lines that the
loops own: the data lines of "musigx.out", the whole of "integx.out",
"fort.36", "fort.38", "fort.46", the per-point blocks of "formf.out" and the
"res=" and " ILOOP=" lines of standard output.

Usage:
  noexch_reference.py deck CASE_DIR     write CASE_DIR/input/dravo.in from CASE_DIR/params.py
  noexch_reference.py check CASE_DIR RUN_DIR
                                        compare those lines with a run's files
Each case folder noexch_* holds params.py: a dict PARAMS of deck values
(MeV, as in the deck) that overrides BASE below. The initial-nucleon momentum
is sqrt(E_i E_i - M M) + 1e-7, with a radicand that is negative by no more
than a rounding of M M (1e-13 of it) taken by its size; PARAMS['NOABS'] = True
makes the reference take the plain formula, to show where it gives NaN.
"""
import math
import os
import sys

# The output forms, the 3j symbol, the complex type and the small numeric
# helpers are those of the other evaluation in this folder.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fmtref import E as fmt_E, Fw as fmt_F, I as fmt_I  # noqa: E402
from fmtref import record  # noqa: E402
from loops_ref import C, f32, idiv, sex3j  # noqa: E402

HBARC = 197.33


# ---------------------------------------------------------------- form factors
def ffactor(IDIP, INUC, IFLAG, QNU2, MUS, GAS, CPA, CPV, AXMASS):
    QQ = -((QNU2 * 197.3) * 197.3)
    MA2 = AXMASS * AXMASS
    tA = QQ / MA2 + 1
    GA = (1 / tA) / tA
    tD = QQ / f32(705600.0) + 1
    GD = (1 / tD) / tD
    tau = ((QQ * 0.25) / 939) / 939
    if IDIP == 0:
        GD = 1.0
        GA = 1.0
    c = [1.0, 0.5, 0.8660253882408142]
    k = [MUS - 0.12019000000000002, 1.852945, -0.10408759141266348]
    g = [GAS + 0.18333333730697632, 0.6299999952316284, 0.15877133031808746]
    F2J = [(k[j] / (1 + tau)) * GD for j in range(3)]
    F1J = [c[j] * GD + tau * F2J[j] for j in range(3)]
    GJ = [g[j] * GA for j in range(3)]
    sgn = 1 if INUC == 1 else -1
    if sgn > 0:
        F1 = CPV[0] * F1J[0] + CPV[1] * F1J[1] + CPV[2] * F1J[2]
        F2 = CPV[0] * F2J[0] + CPV[1] * F2J[1] + CPV[2] * F2J[2]
        G1 = CPA[0] * GJ[0] + CPA[1] * GJ[1] + CPA[2] * GJ[2]
    else:
        F1 = CPV[0] * F1J[0] - CPV[1] * F1J[1] + CPV[2] * F1J[2]
        F2 = CPV[0] * F2J[0] - CPV[1] * F2J[1] + CPV[2] * F2J[2]
        G1 = CPA[0] * GJ[0] - CPA[1] * GJ[1] + CPA[2] * GJ[2]
    if IFLAG != 0:
        FCOUP = 0.1323386071156492
    else:
        FCOUP = 5.324825041090917e-05 / (QNU2 * QNU2)
    return F1, F2, G1, FCOUP


def override(IFF, F1, F2, G1):
    if IFF == 2:
        F1 = 0.0
    elif IFF == 3:
        F2 = 0.0
    elif IFF == 4:
        F1 = -F2
    elif IFF == 5:
        F1, F2, G1 = 1e-20, 1e-20, 1.0
    elif IFF == 6:
        G1 = 0.0
    return F1, F2, G1


# ---------------------------------------------------------------- complex
I = C(0.0, 1.0)


def abr(a, b):
    """[a,b] with 1-based meaning: elements 0,1,2 stand for 1,2,3."""
    return [a[0] * b[1] - a[1] * b[0], a[0] * b[2] - a[2] * b[0], a[1] * b[2] - a[2] * b[1]]


# ---------------------------------------------------------------- the run
BASE = dict(
    ZNUC=6.0, AXMASS=1030.0, FACMIN=1.0, IFF=0, IFLAG=1, INUC=2, SNU=1.0,
    TLMIN=0.0, TLMAX=1000.0, DTL=100.0, PBSEL=-1.0, PFERMI=221.0, XMLEP=105.658,
    ENU=1000.0, ESHIFT=25.0, DXQ=0.02, DEFLUX=10.0, NEF=4, IDEBUG=0, NPK=0,
    ICONTA=0, ICONTB=0, ICC=2, IOMBAR=1, MUS=0.0, GAS=0.0,
    CPLT=[0.0, 2.0, 0.0, 0.0, -2.0, 0.0], WGTA=[1.0] * 6,
    CPLS=[0.0, 2.0, 0.0, 0.0, -2.0, 0.0], WGTB=[1.0] * 6,
)


def run(P):
    out = dict(musigx=[], integx=[], fort36=[], fort38=[], fort46=[], formf=[], stdout=[])
    M = 4.754978969239345
    PI = math.acos(-1.0)
    INUC = P['INUC']
    if abs(INUC) == 2:
        M = 4.761566918360107
    if INUC < 0:
        INUC = abs(INUC)
        M = 4.754978969239345
    IFF = P['IFF']
    IDIP = 1
    if IFF < 0:
        IDIP = 0
        IFF = abs(IFF)
    ml = P['XMLEP'] / 197.33
    ml2 = ml * ml
    Es = P['ESHIFT'] / 197.33
    kF = P['PFERMI'] / 197.33
    Enu = P['ENU'] / 197.33
    T0 = P['TLMIN'] / 197.33
    if not T0 >= 1e-6:
        T0 = 1e-6
    DT = P['DTL'] / 197.33
    Tmax = P['TLMAX'] / 197.33
    NPK = P['NPK']
    kF2 = kF * kF
    EF = math.sqrt(M * M + kF2)
    df = P['DEFLUX'] / 197.33
    NF = (0.75 / PI) / (kF * kF2)
    Enu2 = Enu * Enu
    ZNUC, FACMIN, PBSEL, NEF = P['ZNUC'], P['FACMIN'], P['PBSEL'], P['NEF']
    IOMBAR, DXQ, ICC, IDEBUG, SNU = P['IOMBAR'], P['DXQ'], P['ICC'], P['IDEBUG'], P['SNU']
    MUS, GAS, IFLAG = P['MUS'], P['GAS'], P['IFLAG']
    CPLT, CPLS = P['CPLT'], P['CPLS']

    # the four spin pairs
    pairs = []
    for m2 in (-1, 1):
        for mp2 in (-1, 1):
            mu = idiv(mp2 - m2, 2)
            s = -1.0 if idiv(1 - mp2, 2) % 2 else 1.0
            V = [0.0, 0.0, 0.0]
            V[1 + mu] = sex3j(2, 1, 1, 2 * mu, m2, -mp2) * (2.449489742783178 * s)
            pairs.append((mu, 1.0 if mp2 == m2 else 0.0, V))

    def trunc(x):
        if not (x > -2147483649.0 and x < 2147483648.0):
            return -2147483648
        return int(x)

    def even(m):
        return 2 * idiv(m, 2) + 2

    Ttop = Enu - ml if Tmax >= Enu - ml else Tmax
    nT = trunc(((Ttop + DT / f32(13.0)) - T0 + DT) / DT)
    sumS = sumT = 0.0
    Sf = Tf = Se = Te = 0.0
    firstT = True
    T = T0
    r2 = 1.4142135623730951
    for iT in range(max(nT, 0)):
        El = ml + T
        kl2 = El * El - ml2
        om = Enu - El
        kl = math.sqrt(kl2)
        qp = kl + Enu
        qm = Enu - kl
        z = Es - om
        M4 = (M * M) * 4.0
        A = (M4 + qm * qm) - z * z
        B = qm * qm - z * z
        hJ = (math.sqrt(A / B) * qm - z) * 0.5 if (A > 0 and B > 0) else 0.0
        try:
            hH = ((math.sqrt((M4 + qp * qp) - z * z) * qp) / math.sqrt(qp * qp - z * z) - z) * 0.5
        except ValueError:
            hH = float('nan')
        Eup = (om + EF) - Es
        c = (om + M) - Es
        if PBSEL < 0:
            Elo = c if c >= EF else EF
        else:
            Elo = FACMIN * EF if FACMIN * EF >= FACMIN * c else FACMIN * c
        if qp >= math.sqrt(abs(Elo * Elo - M * M)):
            hH = 0.0
        Elo = Elo if Elo >= hH else hH
        Eq = math.sqrt(qm * qm + M * M)
        if Eup >= Eq and hJ >= Eq:
            hJ = Eq
        Elo = Elo if Elo >= hJ else hJ
        R = Eup - Elo
        m = trunc(R / (R / NEF)) if R != 0 else trunc(float('nan'))
        N = even(m)
        hE = R / N
        last = iT == nT - 1
        if Elo > Eup + hE / 30:
            if last:
                Se = Te = 0.0
            T = T + DT
            continue
        nE = trunc(((Eup + hE / 30) - Elo + hE) / hE)
        sSE = sTE = 0.0
        w = 2.0
        first = True
        S1 = T1 = SL = TL = 0.0
        npts = 0
        Ef = Elo
        for iE in range(max(nE, 0)):
            npts += 1
            pf = math.sqrt(abs(Ef * Ef - M * M))
            Ei = (Ef - om) + Es
            rad = Ei * Ei - M * M
            if P.get('NOABS'):  # the unmended formula, for comparison only
                p = (math.sqrt(rad) if rad >= 0 else float('nan')) + 1e-7
            elif rad < 0 and rad >= -(M * M) * 1e-13:  # E_i a rounding below M
                p = math.sqrt(-rad) + 1e-7
            else:
                p = (math.sqrt(rad) if rad >= 0 else float('nan')) + 1e-7
            p2 = p * p
            if p - kF > 1e-7:
                out['fort36'].append(record('superrerror', (p - kF) * 197.33))
            Ep = math.sqrt(M * M + p2)
            omb = Ef - Ep
            omb2 = omb * omb
            q0 = om if IOMBAR < 0 else omb
            qmax = pf + p if qp >= pf + p else qp
            qmin = qm if qm >= abs(pf - p) else abs(pf - p)
            if qmin > qmax:
                out['fort36'].append(record('primi error'))
                Ef = Ef + hE
                continue
            if qmin < 1e-5:
                out['fort36'].append(record('Q DIVERG.!!!!  ', qmin * 197.33))
            # x grid
            clo = ((qmin * qmin - Enu2) - kl2) * (-0.5) / Enu / kl
            if not clo <= 1:
                clo = 1.0
            chi = ((qmax * qmax - Enu2) - kl2) * (-0.5) / Enu / kl
            if not chi >= -1:
                chi = -1.0
            xlo = math.sqrt(Enu * Enu + kl2 - clo * 0.999999 * (Enu + Enu) * kl) / Enu / kl
            xhi = math.sqrt(Enu * Enu + kl2 - chi * 0.999999 * (Enu + Enu) * kl) / Enu / kl
            n = trunc((xhi - xlo) / DXQ)
            Nx = even(n)
            hx = (xhi - xlo) / Nx
            nx = trunc((((xhi + hx / 3) - xlo) + hx) / hx)
            sf = swf = 0.0
            wx = 2.0
            ffirst = None
            f = 0.0
            x = xlo
            for ix in range(max(nx, 0)):
                q = (kl * Enu) * x
                q2 = q * q
                cosl = ((q2 - Enu * Enu) - kl2) * (-0.5) / Enu / kl
                cf = ((pf * pf + q2) - p2) * 0.5 / q / pf
                ci = (pf / p) * cf - q / p
                pfx = pf * math.sqrt(abs(1 - cf * cf))
                pfy = 0.0
                Qb2 = omb2 - q2
                QNU2 = om * om - q2
                th2 = math.acos(cosl) * 0.5
                ch = math.cos(th2)
                ch2 = ch * ch
                pfz = cf * pf
                pz = pfz - q
                sin2 = 1 - cosl * cosl
                ZPF = [C(pfx / r2), C(pfz), C(-pfx / r2)]
                ZPM = [C(pfx / r2), C(pz), C(-pfx / r2)]
                QSP = [C(0.0), C(q), C(0.0)]
                VC = {}
                G1s = {}
                for which, cpl in (('time like', CPLT), ('spatial like', CPLS)):
                    F1, F2, G1, FCOUP = ffactor(IDIP, INUC, IFLAG, QNU2, MUS, GAS,
                                                cpl[3:6], cpl[0:3], P['AXMASS'])
                    if IDEBUG == 1:
                        out['formf'].append(record('---------------   ', QNU2, '  ---------'))
                        out['formf'].append(''.join(fmt_E(v, 13, 5) for v in
                                                    (F1, F2, G1, FCOUP, MUS, GAS)))
                    F1, F2, G1 = override(IFF, F1, F2, G1)
                    G1s[which] = G1
                    FFF3 = F1 + F2
                    FFF2 = F2 * 0.5 / M
                    if abs(ICC) == 1:
                        vc = (-FFF2, FFF3, 0.0)
                    elif abs(ICC) == 2:
                        vc = (0.0, F1, FFF2)
                    else:
                        vc = (0.0, 0.0, 0.0)
                    VC[which] = vc
                    if IDEBUG == 1:
                        out['formf'].append(record(which))
                        out['formf'].append(''.join(fmt_E(v, 13, 5) for v in vc))
                VCT, VCS = VC['time like'], VC['spatial like']
                G1T, G1S = G1s['time like'], G1s['spatial like']
                # prelude
                VLEP = ((16 * Enu) * kl) * ch2
                AKIN = (((kl * FCOUP) / Enu) * 0.25) * VLEP
                GPOLE = (M + M) * G1S / (Qb2 - 0.4820087282435328)
                EpM = Ep + M
                EfM = M + Ef
                PDOT = (pz * pfz + (pfx * pfx + pfy * pfy)) / EpM / EfM
                SNORM = math.sqrt(EpM * EfM)
                br = abr(ZPM, ZPF)
                ZCROS = [(-I) * br[k] / EpM / EfM for k in range(3)]
                CEX = f32(179.7) * SNORM / ((PI + PI) * (PI + PI) * (PI + PI))
                GPq0 = GPOLE * q0
                GPq = GPOLE * q
                H = dict(H00=0.0, H0Z=0.0, HZZ=0.0, HT1=0.0, HT2=0.0, HTP=0.0)
                for mu, DELTA, V in pairs:
                    Vc = [C(v) for v in V]
                    ZCRI = [I * t for t in abr(ZPM, Vc)]
                    ZCRF = [I * t for t in abr(ZPF, Vc)]
                    eps = (-1.0 if mu % 2 else 1.0) * V[1 + mu]
                    ZSIF = C(DELTA * PDOT) + I * eps * ZCROS[1 - mu]
                    ZSI = eps * ZPM[1 - mu] / EpM
                    ZSF = eps * ZPF[1 - mu] / EfM
                    ZVUU = Vc
                    ZVUD = [(DELTA * ZPM[k] + I * ZCRI[k]) / EpM for k in range(3)]
                    ZVDU = [(DELTA * ZPF[k] - I * ZCRF[k]) / EfM for k in range(3)]
                    ZVDD = [(eps * ZPF[k] * ZPM[1 - mu] / EpM / EfM
                             + eps * ZPM[k] * ZPF[1 - mu] / EpM / EfM)
                            - V[k] * PDOT - I * DELTA * ZCROS[k] for k in range(3)]
                    # exchange current: zero (terms off or NPK = 0)
                    Z2J0 = C(0.0)
                    Z2J = [C(0.0), C(0.0), C(0.0)]
                    X0 = CEX * Z2J0
                    Xx = -((Z2J[2] - Z2J[0]) * 0.7071067811865475) * CEX
                    Xy = CEX * I * (Z2J[0] + Z2J[2]) * 0.7071067811865475
                    Xz = CEX * Z2J[1]
                    ALP = [SNORM * (ZVDU[k] + ZVUD[k]) for k in range(3)] + [SNORM * (ZSIF + DELTA)]
                    d = [ZVDU[k] - ZVUD[k] for k in range(3)]
                    e = [ZVDD[k] - ZVUU[k] for k in range(3)]
                    be = abr(e, QSP)
                    BET = [SNORM * (be[k] - q0 * d[k]) for k in range(3)]
                    BET.append((-SNORM) * (d[1] * QSP[1] - QSP[0] * d[2] - QSP[2] * d[0]))
                    GAM = [SNORM * (C(DELTA) - ZSIF) * (ZPF[k] + ZPM[k]) for k in range(3)]
                    GAM.append(SNORM * (C(DELTA) - ZSIF) * (Ef + Ep))
                    FIVE = [SNORM * (ZVDD[k] + ZVUU[k]) for k in range(3)] + [SNORM * (ZSI + ZSF)]
                    PP = SNORM * (ZSI - ZSF)
                    J0 = GPq0 * PP + G1T * FIVE[3] + VCT[0] * GAM[3] + VCT[2] * BET[3] + VCT[1] * ALP[3]
                    J0 = J0 + X0
                    Aa = [G1S * FIVE[k] + VCS[0] * GAM[k] + VCS[2] * BET[k] + VCS[1] * ALP[k]
                          for k in range(3)]
                    Jx = (Aa[0] - Aa[2]) * 0.7071067811865475 + Xx
                    Jy = I * (Aa[0] + Aa[2]) * 0.7071067811865475 + Xy
                    Jz = GPq * PP + Aa[1] + Xz
                    if ICC < 0:
                        Jz = om * J0 / q
                    H['H00'] = H['H00'] + (J0.r * J0.r + J0.i * J0.i)
                    H['H0Z'] = H['H0Z'] + 2 * (J0.r * Jz.r + J0.i * Jz.i)
                    H['HZZ'] = H['HZZ'] + (Jz.r * Jz.r + Jz.i * Jz.i)
                    H['HT1'] = H['HT1'] + (Jx.r * Jx.r + Jx.i * Jx.i)
                    H['HT2'] = H['HT2'] + (Jy.r * Jy.r + Jy.i * Jy.i)
                    H['HTP'] = H['HTP'] + (Jx.i * Jy.r - Jx.r * Jy.i)
                if IDEBUG == 1:
                    out['fort46'] += ['', ' Acumuladas   ' + fmt_E(p * 197.33, 11, 3)
                                      + fmt_E(0.0, 11, 3) * 5, '-' * 24]
                s = El + Enu
                a = Enu2 - kl2
                b = El / kl
                LT = (kl * Enu * sin2 * 0.5 / q2 - (cosl - b) * 0.5) * 16 * Enu * kl
                L00 = s * s - q2 - ml2
                L0Z = a * s / q - om * q
                LZZ = (a * a) / q2 - om * om + ml2
                LP = -16 * SNU * Enu * kl / q * (Enu * El / kl + kl - s * cosl)
                Bs = ((H['HT2'] + H['HT1']) * LT
                      + 4.0 * (LZZ * H['HZZ'] + L00 * H['H00'] - L0Z * H['H0Z']) + LP * H['HTP'])
                f = (PI + PI) * (PI + PI) * (NF * ZNUC) * 0.25 * AKIN * Bs / VLEP * 0.5
                sf = sf + f
                swf = swf + wx * f
                if IDEBUG == 1:
                    out['fort38'].append(fmt_F(El * 197.33, 8, 3) + fmt_F(p * 197.33, 8, 3)
                                         + fmt_E(f, 13, 5) + fmt_E(cosl, 13, 5)
                                         + fmt_E(q * 197.33, 13, 5) + fmt_E(ci, 11, 3)
                                         + fmt_E(cf, 11, 3))
                if ffirst is None:
                    ffirst = f
                wx = 6 - wx
                x = x + hx
            if nx >= 1:
                Sx = ((swf - f) - ffirst) * abs(hx) / 3
                Tx = ((sf - 0.5 * f) - 0.5 * ffirst) * abs(hx)
            else:
                Sx = Tx = 0.0
            if first:
                S1, T1 = Sx, Tx
                first = False
            SL, TL = Sx, Tx
            sSE = sSE + Sx * w
            w = 6 - w
            sTE = sTE + Tx
            Ef = Ef + hE
        if first:
            SIGS = VT = 0.0
        else:
            SIGS = ((sSE - S1 - SL) * hE) / 3
            VT = (sTE - (T1 + TL) * 0.5) * hE
        xC = ((ZNUC / -137.0) / (kl / El)) * (PI + PI)
        try:
            COULF = xC / (math.exp(xC) - 1)
        except ZeroDivisionError:
            COULF = float('nan')
        SIGT = COULF * VT
        out['musigx'].append(fmt_F((El - ml) * 197.33, 9, 2) + fmt_F(Enu * 197.33, 9, 2)
                             + fmt_E(SIGS, 13, 5) + fmt_E(SIGT, 13, 5) + fmt_E(COULF, 13, 5)
                             + fmt_E(T, 13, 5) + fmt_I(npts, 5))
        sumS = sumS + SIGS
        sumT = sumT + SIGT
        if firstT:
            Sf, Tf = SIGS, SIGT
            firstT = False
        Se, Te = SIGS, SIGT
        T = T + DT
    sigS = 197.33 * ((sumS - (Se + Sf) * 0.5) * DT)
    sigT = 197.33 * ((sumT - (Tf + Te) * 0.5) * DT)
    out['stdout'].append(record('res=', Enu * 197.33, sigS, sigT))
    F = 1.0
    out['integx'].append(''.join(fmt_E(v, 12, 4) for v in
                                 (197.33 * Enu, sigS / 1000, sigT / 1000, F,
                                  (F * sigS) / 1000, (F * sigT) / 1000)))
    aS = (sigS * F) / 1000
    FS = (((0 + aS) - 0.5 * aS) - (F * sigS) / 2000) * df
    aT = (sigT * F) / 1000
    FT = (((0 + aT) - 0.5 * aT) - (F * sigT) / 2000) * df
    out['integx'] += ['', record('folded total cross-section', FS, ' 10-39 cm^2'),
                      record('folded total cross-section', FT, ' 10-39 cm^2')]
    out['stdout'].append(record(' ILOOP=', 0))
    out['sig'] = (sigS, sigT)
    return out


# ---------------------------------------------------------------- decks
def title(s):
    return s + '\n'


def deck_text(P):
    L = []
    L += ['dravo deck: ' + P.get('TITLE', 'reference case'), 'second title line', 'dravo.out']
    L += ['target record follows', 'ZNUC, -, -, -, AXMASS, FACMIN']
    L += ['%r 0. 0. 0. %r %r' % (P['ZNUC'], P['AXMASS'], P['FACMIN'])]
    L += ['-, -, -, -, IFF, IFLAG, INUC, SNU']
    L += ['0 0 0 0. %d %d %d %r' % (P['IFF'], P['IFLAG'], P['INUC'], P['SNU'])]
    L += ['TLMIN, TLMAX, DTL, PBSEL, PFERMI, XMLEP']
    L += ['%r %r %r %r %r %r' % (P['TLMIN'], P['TLMAX'], P['DTL'], P['PBSEL'], P['PFERMI'],
                                 P['XMLEP'])]
    L += ['ENU, ESHIFT, DXQ']
    L += ['%r %r %r' % (P['ENU'], P['ESHIFT'], P['DXQ'])]
    L += ['input file name']
    L += ['flux.dat']
    L += ['flux record follows', 'DEFLUX, -, NEF, -, -, IDEBUG, NPK, ICONTA, ICONTB']
    L += ['%r 0. %d 0. 0. %d %d %d %d' % (P['DEFLUX'], P['NEF'], P['IDEBUG'], P['NPK'],
                                          P['ICONTA'], P['ICONTB'])]
    L += ['file names']
    L += ['fil1', 'fil2']
    L += ['more file names']
    L += ['fil4', 'fil5', 'fil6']
    L += ['last file name']
    L += ['fil3']
    L += ['current record follows', '-, -, ICC, IOMBAR, MUS, GAS']
    L += ['0 0 %d %d %r %r' % (P['ICC'], P['IOMBAR'], P['MUS'], P['GAS'])]
    for name in ('CPLT', 'WGTA', 'CPLS', 'WGTB'):
        L += [name + ': six values']
        L += [' '.join('%r' % v for v in P[name])]
    return '\n'.join(L) + '\n'


def load_params(case_dir):
    ns = {}
    with open(os.path.join(case_dir, 'params.py')) as fh:
        exec(fh.read(), ns)
    P = dict(BASE)
    P.update(ns['PARAMS'])
    return P


def check(case_dir, run_dir):
    P = load_params(case_dir)
    ref = run(P)
    bad = 0
    with open(os.path.join(case_dir, 'input', 'dravo.in')) as fh:
        if fh.read() != deck_text(P):
            bad += 1
            print('MISMATCH input/dravo.in is not the deck that params.py writes')

    def lines(name):
        path = os.path.join(run_dir, name)
        if not os.path.exists(path):
            return None
        with open(path) as fh:
            return fh.read().split('\n')[:-1]

    def compare(label, got, want):
        nonlocal bad
        if got != want:
            bad += 1
            print('MISMATCH', label)
            for i in range(max(len(got), len(want))):
                g = got[i] if i < len(got) else '<none>'
                w = want[i] if i < len(want) else '<none>'
                if g != w:
                    print('  got :', g)
                    print('  want:', w)
                    break

    mus = lines('musigx.out')
    mus = mus or []
    heads = [n for n, l in enumerate(mus) if l.lstrip().startswith('#')]
    compare('musigx.out data lines', mus[heads[-1] + 1:] if heads else mus, ref['musigx'])
    compare('integx.out', lines('integx.out') or [], ref['integx'])
    for name, key in (('fort.36', 'fort36'), ('fort.38', 'fort38'), ('fort.46', 'fort46')):
        got = lines(name)
        compare(name, got if got is not None else [], ref[key])
    st = lines('stdout') or []
    compare('stdout res/ILOOP', [l for l in st if l.startswith(' res=') or l.startswith('  ILOOP=')],
            ref['stdout'])
    if P['IDEBUG'] == 1:
        ff = lines('formf.out') or []
        compare('formf.out point blocks', ff[len(ff) - len(ref['formf']):], ref['formf'])
    print('reference sigma_S, sigma_T (1e-42 cm^2):', ref['sig'], ref['sig'][0].hex(),
          ref['sig'][1].hex())
    print('compared: %d musigx lines, %d fort.36 lines, %d fort.38 lines' %
          (len(ref['musigx']), len(ref['fort36']), len(ref['fort38'])))
    return bad


if __name__ == '__main__':
    if sys.argv[1] == 'deck':
        P = load_params(sys.argv[2])
        os.makedirs(os.path.join(sys.argv[2], 'input'), exist_ok=True)
        with open(os.path.join(sys.argv[2], 'input', 'dravo.in'), 'w') as fh:
            fh.write(deck_text(P))
    elif sys.argv[1] == 'params':
        P = load_params(sys.argv[2])
        for k, v in P.items():
            if k == 'TITLE':
                continue
            print(k, ' '.join(repr(float(x)) for x in v) if isinstance(v, list) else repr(float(v)))
    elif sys.argv[1] == 'check':
        sys.exit(1 if check(sys.argv[2], sys.argv[3]) else 0)
