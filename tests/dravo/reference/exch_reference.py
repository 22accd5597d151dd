#!/usr/bin/env python3
"""Independent reference for dravo's two Fermi-sea exchange terms.

A second implementation, in Python, of the exchange terms A and B (the
internal-momentum grid and its geometry, the current pieces and their running
sums, the closing of the sums, the six flavour currents and their weighted
sums), written from the physics formulas and the program's orders of evaluation,
not from the C++ sources. It plugs into the reference of the rest of the
program, noexch_reference.py, in place of its zero exchange current, so that
the two together compute every line the loops write with the exchange terms
on: "musigx.out" data lines, "integx.out", "fort.36/38/46", the "res=" and
" ILOOP=" lines of standard output.

The hook is made by editing noexch_reference.py's source text as it is loaded
(three anchors: the per-current form factors of the form-factor routine, the
zero exchange current of a spin pair, the printed ILOOP); a missing anchor
stops this script with a message.

Usage (case folders exch_* hold params.py with a dict PARAMS of deck values):
  exch_reference.py deck CASE_DIR            write CASE_DIR/input/dravo.in
  exch_reference.py check CASE_DIR RUN_DIR   compare a run's files
  exch_reference.py selftest                 print the exchange current of
                                             one fixed point (for comparing
                                             with the C++ unit-test fixture)
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
XMPI2 = 0.4820087282435328


def load_base():
    path = os.path.join(HERE, 'noexch_reference.py')
    src = open(path).read()
    anchors = [
        ('    return F1, F2, G1, FCOUP\n',
         '    global SLOTS\n'
         '    SLOTS = [F1J[0], F2J[0], GJ[0], F1J[1], F2J[1], GJ[1], F1J[2], F2J[2], GJ[2]]\n'
         '    return F1, F2, G1, FCOUP\n'),
        ('                    Z2J0 = C(0.0)\n'
         '                    Z2J = [C(0.0), C(0.0), C(0.0)]\n',
         '                    Z2J0, Z2J = EXCHANGE(locals())\n'),
        ("out['stdout'].append(record(' ILOOP=', 0))",
         "out['stdout'].append(record(' ILOOP=', ILOOP_STATE[0]))"),
    ]
    for old, new in anchors:
        if src.count(old) != 1:
            sys.exit('exch_reference: anchor not found once in noexch_reference.py:\n' + old)
        src = src.replace(old, new)
    ns = {'__name__': 'noexch_reference_with_exchange', '__file__': path}
    exec(compile(src, path, 'exec'), ns)
    ns['ILOOP_STATE'] = [0]
    ns['SLOTS'] = [0.0] * 9
    return ns


B = load_base()
C = B['C']
I = B['I']
abr = B['abr']
idiv = B['idiv']


def trunc(x):
    if not (x > -2147483649.0 and x < 2147483648.0):
        return -2147483648
    return int(x)


def fdiv(a, b):
    """IEEE division, also by zero."""
    try:
        return a / b
    except ZeroDivisionError:
        if a != a or a == 0:
            return float('nan')
        return math.copysign(float('inf'), a) * math.copysign(1.0, b)


def flog(x):
    """IEEE natural logarithm: NaN below zero, -inf at zero."""
    try:
        return math.log(x)
    except ValueError:
        return float('-inf') if x == 0 else float('nan')


def dot(a, b):
    """a.b from 0, adding (-1)^mu a(2+mu) b(2-mu) for mu = -1, 0, +1."""
    s = C(0.0)
    s = s + (-1.0 * a[0]) * b[2]
    s = s + a[1] * b[1]
    s = s + (-1.0 * a[2]) * b[0]
    return s


def ibr(a, b):
    return [I * t for t in abr(a, b)]


VEC = ('ONEV', 'TWOV', 'VFV', 'ONEPV', 'TWOPV', 'GA0V', 'AD3V', 'A3T1V', 'A3T2V')


def zero_sums():
    s = {name: [C(0.0), C(0.0), C(0.0)] for name in VEC}
    for name in VEC:
        s[name + '0'] = C(0.0)
    for j in (1, 2, 3, 4):
        s['I%d' % j] = C(0.0)
    return s


def term(role, R, X, S, sums, xc):
    """One term (role 'A' or 'B') of one spin pair: grid, closing, assembly.
    R: run constants, X: point values, S: spin-pair values. Returns the
    number of grid points; xc = [Z2J0, Z2J] is assigned (A) or added to (B)."""
    A = role == 'A'
    M = R['M']
    sig = 1.0 if A else -1.0
    EG = X['Ef'] if A else X['Ep']
    pG = math.sqrt(EG * EG - M * M) if EG * EG - M * M >= 0 else float('nan')
    PG = X['ZPF'] if A else X['ZPM']
    dG = X['pf'] if A else X['p']
    nvec = [fdiv(X['pfx'], dG), fdiv(X['pfy'], dG), fdiv(X['pfz'] if A else X['pz'], dG)]
    EN = X['Ep'] if A else X['Ef']
    U = S['ZVUD'] if A else S['ZVDU']
    W = S['ZVDU'] if A else S['ZVUD']
    a = S['ZSI'] if A else S['ZSF']
    b = S['ZSF'] if A else S['ZSI']
    N = X['ZPM'] if A else X['ZPF']
    ZK, K = S['ZK'], X['K']
    ZVUU, ZVDD, ZVUD, ZVDU = S['ZVUU'], S['ZVDD'], S['ZVUD'], S['ZVDU']
    ZCRUK, ZCRDK = S['ZCRUK'], S['ZCRDK']
    DELTA, ZSIF, ZSI, ZSF = S['DELTA'], S['ZSIF'], S['ZSI'], S['ZSF']
    sk, kg = R['sk'], R['kg']

    nk = trunc(fdiv(((kg - sk) + sk), sk))
    k = sk
    w = 4.0
    last = None
    for _ in range(max(nk, 0)):
        R['ILOOP'] += 1
        # geometry
        Ek = math.sqrt(k * k + M * M)
        y = ((M * M + M * M) - XMPI2) - 2 * Ek * EG
        L = flog(fdiv(y + 2 * k * pG, y - 2 * k * pG))
        Zk = C(0.0, (R['PI'] * k) / pG) * L
        zeta = C(Zk.r * w, Zk.i * w)
        Xs = 2 * k / L + ((2 * Ek * EG + XMPI2) - 2 * (M * M)) * 0.5 / pG
        ZPA = [(PG[j] / dG) * Xs for j in range(3)]
        ZCRK = ibr(ZPA, ZK)
        bU, bD = dot(ZVUU, ZCRK), dot(ZVDD, ZCRK)
        kUD, kDU = dot(ZVUD, ZK), dot(ZVDU, ZK)
        aUD, aDU = dot(ZVUD, ZPA), dot(ZVDU, ZPA)
        aUU, aDD = dot(ZVUU, ZPA), dot(ZVDD, ZPA)
        kU = kUD if A else kDU
        kW = kDU if A else kUD
        # real coefficients
        ep = Ek + M
        em = Ek - M
        gp = (Ek + EN) * 0.5 / Ek / Ek / EN
        gm = (EN - Ek) * 0.5 / Ek / Ek / EN
        g0 = 0.5 / Ek / Ek / EN / M
        b1 = (2 * Ek * EN + M * Ek) + M * EN
        b2 = (M * Ek - 2 * Ek * EN) + M * EN
        b3 = (-2 * Ek * EN - M * Ek) + M * EN
        b4 = (2 * Ek * EN - M * Ek) + M * EN
        chi = (nvec[0] * Xs) * K[0] + (nvec[1] * Xs) * K[1] + (nvec[2] * Xs) * K[2]
        CRUP, CRDP = ibr(ZVUU, ZPA), ibr(ZVDD, ZPA)
        VUDP, VDUP = ibr(ZVUD, ZPA), ibr(ZVDU, ZPA)
        g3 = gp * (((ep * ZSF.r - em * ZSI.r) + aDD.r) - aUU.r)
        g4 = gm * (((ep * ZSF.r - em * ZSI.r) + aDD.r) - aUU.r)
        g2 = (((aUD.r + aDU.r) - ep * ZSIF.r) - em * DELTA) * 0.5 / Ek
        g1 = (((ep * ZSI.r + em * ZSF.r) - aUU.r) - aDD.r) * 0.5 / Ek
        G = ((aUU + aDD) - ep * b) - em * a
        D0, D = {}, {}
        D0['ONEV'] = gp * (((aUD + aDU) - em * DELTA) - ep * ZSIF)
        D['ONEV'] = [gm * ((((C(DELTA) + ZSIF) * ZPA[c] - ep * W[c]) - em * U[c])
                           + I * sig * (CRDP[c] + CRUP[c])) for c in range(3)]
        D0['TWOV'] = g0 * ((sig * chi * (b1 * ZSIF - b2 * DELTA)
                            + sig * (b2 * ep * kW - b1 * em * kU)) + I * (b1 * bD - b2 * bU))
        D['TWOV'] = [g0 * (((((sig * b1 * (ZSIF * ZPA[c] - em * U[c]) + I * b1 * CRDP[c])
                              + sig * b2 * (ep * W[c] - DELTA * ZPA[c])) - I * b2 * CRUP[c])
                            + b3 * (sig * (kU * ZPA[c] - chi * U[c])
                                    + I * (ep * ZCRDK[c] - a * ZCRK[c])))
                           + b4 * (sig * (chi * W[c] - kW * ZPA[c])
                                   + I * (b * ZCRK[c] - em * ZCRUK[c])))
                     for c in range(3)]
        D0['VFV'] = ((sig * (ep * ZSIF - em * DELTA) + aDU) - aUD) * 0.5 / Ek / M
        D['VFV'] = [(sig * (((ZSIF - DELTA) * ZPA[c] + ep * W[c]) - em * U[c])
                     + I * (CRDP[c] - CRUP[c])) * 0.5 / Ek / M for c in range(3)]
        D0['ONEPV'] = sig * gm * (((aUD + aDU) - em * DELTA) - ep * ZSIF)
        D['ONEPV'] = [gp * (sig * (((C(DELTA) + ZSIF) * ZPA[c] - ep * W[c]) - em * U[c])
                            + I * (CRDP[c] + CRUP[c])) for c in range(3)]
        D0['TWOPV'] = gm * (((chi * (ZSIF - DELTA) + ep * kW) - em * kU) + I * sig * (bD - bU))
        tw = []
        for c in range(3):
            Phi = ((chi * (W[c] - U[c]) + (kU - kW) * ZPA[c])
                   + I * sig * ((ep * ZCRDK[c] - em * ZCRUK[c]) + (b - a) * ZCRK[c]))
            Psi = (((C(DELTA) - ZSIF) * ZPA[c] + sig * (em * U[c] - ep * W[c]))
                   + I * sig * (CRUP[c] - CRDP[c]))
            tw.append(gp * Phi - gm * Psi)
        D['TWOPV'] = tw
        D0['GA0V'] = gm * G
        D['GA0V'] = [gp * ((((ZSI + ZSF) * ZPA[c] - ep * ZVDD[c]) - em * ZVUU[c])
                           + I * sig * (VDUP[c] + VUDP[c])) for c in range(3)]
        D0['AD3V'] = sig * (((em * a - ep * b) + aUU) - aDD) / Ek / M
        D['AD3V'] = [((ZSI - ZSF) * ZPA[c]
                      + sig * ((em * ZVUU[c] - ep * ZVDD[c]) + I * (VUDP[c] - VDUP[c]))) / Ek / M
                     for c in range(3)]
        D0['A3T1V'] = sig * gp * G
        D['A3T1V'] = [sig * gm * ((((ZSI + ZSF) * ZPA[c] - ep * ZVDD[c]) - em * ZVUU[c])
                                  + I * (VDUP[c] + VUDP[c])) for c in range(3)]
        D0['A3T2V'] = sig * (Ek + EN) * G / (2 * Ek * (M * M))
        D['A3T2V'] = [(-sig) * (ZPA[c] + N[c]) * (((ep * b + em * a) - aUU) - aDD)
                      * 0.5 / Ek / M / M for c in range(3)]
        g = {1: g1, 2: g2, 3: g3, 4: g4}
        # accumulation: time sums, I3 I4 I2 I1, vector sums component by component
        for name in VEC:
            sums[name + '0'] = sums[name + '0'] + zeta * D0[name]
        for j in (3, 4, 2, 1):
            sums['I%d' % j] = sums['I%d' % j] + zeta * g[j]
        for c in range(3):
            for name in VEC:
                sums[name][c] = sums[name][c] + zeta * D[name][c]
        last = (Zk, D0, D, g)
        w = 6 - w
        k = k + sk

    # closing: S := (s/3)(S - Z P), the last point's weight back to 1
    if last is not None:
        Zk, D0, D, g = last
        h = sk / 3
        for name in VEC:
            sums[name + '0'] = h * (sums[name + '0'] - Zk * D0[name])
            sums[name] = [h * (sums[name][c] - Zk * D[name][c]) for c in range(3)]
        for j in (1, 2, 3, 4):
            sums['I%d' % j] = h * (sums['I%d' % j] - g[j] * Zk)
    r = X['omb'] * 0.5 / M
    for name in ('TWOV', 'TWOPV'):
        sums[name] = [sums[name][c] * r for c in range(3)]
        sums[name + '0'] = sums[name + '0'] * r

    # flavour currents
    F = R['SLOTS']
    F10, F20, G0, F13, F23, G3, F18, F28, G8 = F
    GA2 = 2 * F[5]
    t3, tau3 = R['t3'], R['tau3']
    kap = 2.0 if A else 1.0

    def six(s, qx, kappa):
        V0V = (-1.224744871391589 * I) * (F10 * s['ONEV'] + F20 * s['TWOV'])
        V3V = I * (((t3 * (F13 * s['ONEV'] + F23 * s['TWOV'])
                     + sig * tau3 * (F13 * s['ONEPV'] + F23 * s['TWOPV']))
                    + 2 * sig * tau3 * (F13 + G3 / GA2) * s['VFV'])
                   + 4 * tau3 * (qx / X['Qb2']) * (F13 + kappa * G3 / GA2) * sums['I2'])
        V8V = (0.8660254037844386 * I) * (F18 * s['ONEV'] + F28 * s['TWOV'])
        A0V = 3 * (0.408248290463863 * G0 * I) * s['GA0V']
        A3V = (-I) * (((((sig * tau3 * (G3 + (F13 + F23) / GA2) * s['AD3V']
                          - t3 * G3 * s['GA0V'])
                         - sig * tau3 * G3 * s['A3T1V'])
                        - sig * tau3 * (F23 / GA2) * s['A3T2V'])
                       + t3 * qx * X['GPOLE'] * (sums['I3'] - 2 * sums['I1'] / M))
                      + tau3 * qx * X['GPOLE'] * sums['I4'])
        A8V = 0.8660254037844386 * I * G8 * s['GA0V']
        return {1: V0V, 2: V3V, 3: V8V, 4: A0V, 5: A3V, 6: A8V}

    cur0 = six({name: sums[name + '0'] for name in VEC}, X['omb'], 1.0)
    curv = [six({name: sums[name][c] for name in VEC}, X['q'], kap) for c in range(3)]
    WA, WB = R['WGTA'], R['WGTB']
    z = WA[3] * cur0[4] if A else xc[0] + WA[3] * cur0[4]
    for j in (5, 6, 1, 2, 3):
        z = z + WA[j - 1] * cur0[j]
    xc[0] = z
    for c in range(3):
        v = WB[1] * curv[c][2] if A else xc[1][c] + WB[1] * curv[c][2]
        for j in (5, 3, 1, 4, 6):
            v = v + WB[j - 1] * curv[c][j]
        xc[1][c] = v
    return nk


def run_consts(L):
    """Run constants of the exchange terms from the reference's locals."""
    P = L['P']
    kF = L['kF']
    NPK = P['NPK']
    if NPK > 0:
        m = trunc(kF / (kF / NPK))
        NPK = 2 * idiv(m, 2) + 2
        sk = kF / NPK
    else:
        sk = 0.0
    return dict(M=L['M'], PI=L['PI'], NPK=NPK, sk=sk, kg=sk / 3 + kF,
                t3=-0.5 if L['INUC'] == 2 else 0.5, tau3=-1.0 if L['INUC'] == 2 else 1.0,
                WGTA=P['WGTA'], WGTB=P['WGTB'], ICONTA=P['ICONTA'], ICONTB=P['ICONTB'])


def spin_pair(R, X, S):
    """The exchange paths of one spin pair. Returns (Z2J0, Z2J, ILOOP)."""
    R['ILOOP'] = 0
    xc = [C(0.0), [C(0.0), C(0.0), C(0.0)]]
    if R['NPK'] == 0:
        return xc[0], xc[1], 0
    ZK = [X['QSP'][k] / X['omb'] for k in range(3)]
    S = dict(S, ZK=ZK, ZCRUK=ibr(S['ZVUU'], ZK), ZCRDK=ibr(S['ZVDD'], ZK))
    if R['ICONTA'] != 0:
        term('A', R, X, S, zero_sums(), xc)
    R['ILOOP'] = 0
    if R['ICONTB'] != 0:
        term('B', R, X, S, zero_sums(), xc)
    return xc[0], xc[1], R['ILOOP']


def exchange_hook(L):
    R = run_consts(L)
    R['SLOTS'] = list(B['SLOTS'])
    omb, q = L['omb'], L['q']
    X = dict(Ef=L['Ef'], pf=L['pf'], Ep=L['Ep'], p=L['p'], pfx=L['pfx'], pfy=L['pfy'],
             pfz=L['pfz'], pz=L['pz'], ZPF=L['ZPF'], ZPM=L['ZPM'], QSP=L['QSP'], q=q, omb=omb,
             Qb2=L['Qb2'], GPOLE=L['GPOLE'],
             K=[fdiv(0.0, omb), fdiv(0.0, omb), fdiv(q, omb)])
    S = dict(DELTA=L['DELTA'], ZSIF=L['ZSIF'], ZSI=L['ZSI'], ZSF=L['ZSF'], ZVUU=L['ZVUU'],
             ZVUD=L['ZVUD'], ZVDU=L['ZVDU'], ZVDD=L['ZVDD'])
    Z2J0, Z2J, iloop = spin_pair(R, X, S)
    B['ILOOP_STATE'][0] = iloop
    return Z2J0, Z2J


B['EXCHANGE'] = exchange_hook


def selftest():
    """The point of the C++ unit-test fixture (tests/dravo/exchange_fixture.h,
    makeFixture(8, 7)): prints Z2J0 and Z2J of term A, term B and both."""
    mask = (1 << 64) - 1

    class Lcg:
        def __init__(self, seed):
            self.s = seed

        def next(self):
            self.s = (self.s * 6364136223846793005 + 1442695040888963407) & mask
            return (self.s >> 11) / 4503599627370496.0 - 1.0

        def cnext(self):
            r = self.next()
            return C(r, self.next())

        def snext(self):
            return [self.cnext() for _ in range(3)]

    M = 4.754978969239345
    kF = 250.0 / 197.33
    sk = kF / 8
    pf, p, q = 1.5, 0.8, 1.4
    Ef = math.sqrt(M * M + pf * pf)
    Ep = math.sqrt(M * M + p * p)
    omb = Ef - Ep
    cf = ((pf * pf + q * q) - p * p) * 0.5 / q / pf
    pfx = pf * math.sqrt(abs(1.0 - cf * cf))
    pfz = cf * pf
    pz = pfz - q
    r2 = 1.4142135623730951
    Qb2 = omb * omb - q * q
    X = dict(Ef=Ef, pf=pf, Ep=Ep, p=p, pfx=pfx, pfy=0.0, pfz=pfz, pz=pz,
             ZPF=[C(pfx / r2), C(pfz), C(-pfx / r2)], ZPM=[C(pfx / r2), C(pz), C(-pfx / r2)],
             QSP=[C(0.0), C(q), C(0.0)], q=q, omb=omb, Qb2=Qb2,
             GPOLE=(M + M) * (-1.1) / (Qb2 - XMPI2), K=[0.0 / omb, 0.0 / omb, q / omb])
    g = Lcg(7)
    S = dict(DELTA=1.0)
    S['ZSIF'], S['ZSI'], S['ZSF'] = g.cnext(), g.cnext(), g.cnext()
    S['ZVUU'] = [C(0.0), C(-1.0), C(0.0)]
    S['ZVUD'], S['ZVDU'], S['ZVDD'] = g.snext(), g.snext(), g.snext()
    for a, b in ((1, 0), (0, 1), (1, 1)):
        R = dict(M=M, PI=math.acos(-1.0), NPK=8, sk=sk, kg=sk / 3.0 + kF, t3=0.5, tau3=1.0,
                 WGTA=[1.0] * 6, WGTB=[1.0] * 6, ICONTA=a, ICONTB=b,
                 SLOTS=[0.62, -0.11, 0.31, 0.77, 2.9, -1.05, 0.41, 1.3, -0.22])
        Z2J0, Z2J, iloop = spin_pair(R, X, S)
        print('A=%d B=%d ILOOP=%d' % (a, b, iloop), ' '.join(
            '%s %s' % (z.r.hex(), z.i.hex()) for z in [Z2J0] + Z2J))


if __name__ == '__main__':
    cmd = sys.argv[1]
    if cmd == 'deck':
        P = B['load_params'](sys.argv[2])
        os.makedirs(os.path.join(sys.argv[2], 'input'), exist_ok=True)
        with open(os.path.join(sys.argv[2], 'input', 'dravo.in'), 'w') as fh:
            fh.write(B['deck_text'](P))
    elif cmd == 'check':
        sys.exit(1 if B['check'](sys.argv[2], sys.argv[3]) else 0)
    elif cmd == 'selftest':
        selftest()
    else:
        sys.exit(__doc__)
