#!/usr/bin/env python3
"""Second, independent evaluation of tovan's reports.

Written from the physics formulas and the output rules of the program (not
from its C++ code), in Python doubles and in the program's order of
evaluation: the run header, the energy-transfer scan, the final-energy range
and grid, the proton and neutron passes, the form factors `ffactor` and the
free-format and fixed-width writers for the layouts tovan uses.  Every
division goes through fdiv, which gives the IEEE results (infinities, NaN)
where Python would raise.

run(D, earlier=False, trace=None) takes the deck values as a dict (keys as
in the deck: ZNUC, ANUC, FACMIN, IFF, IFLAG, INUC, SNU, WMIN, WMAX, WSTEP,
QANG, PFERMI, EPB, EINC, ESHIFT, NEF, IDEBUG, ICC, MUS, GAS) and returns, for
every report file it writes and for 'stdout', the list of its lines.  When
trace is a list, one dict of the stored quantities of every processed energy
transfer is appended to it (with, as 'point4', those of the fourth grid point
of the proton pass).  earlier=True evaluates the earlier form of the
program (no FACMIN, E_min held at the Fermi energy, the earlier Pauli weight).
"""
import math
from decimal import Decimal, ROUND_HALF_EVEN, getcontext
getcontext().prec = 2000

# Fixed-width fields Fw.d and Ew.d, and the body of a free-format double.
def Ffmt(v, w, d):
    if math.isnan(v):
        t = 'nan'
    elif math.isinf(v):
        t = '-inf' if v < 0 else 'inf'
    else:
        sign = '-' if v < 0 else ''
        s = str(Decimal(abs(v)).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_EVEN))
        if '.' not in s:
            s += '.'
        if set(s) <= set('0.'):
            sign = ''
        n = len(s) + len(sign)
        if n <= w:
            return ' ' * (w - n) + sign + s
        if n == w + 1 and s[0] == '0':
            return sign + s[1:]
        return '*' * w
    return t.rjust(w) if len(t) <= w else '*' * w

def Efmt(v, w, d):
    c = d + 5
    if w < c:
        return '*' * w
    if math.isnan(v):
        return 'NAN'.rjust(w)
    if math.isinf(v):
        return ('-INF' if v < 0 else 'INF').rjust(w)
    sign = '-' if v < 0 else ''
    a = abs(v)
    if a == 0:
        digs = '0' * d
        X = 0
    else:
        D = Decimal(a)
        adj = D.adjusted()
        qv = D.quantize(Decimal(1).scaleb(adj - d + 1), rounding=ROUND_HALF_EVEN)
        if qv.adjusted() > adj:
            adj += 1
            qv = D.quantize(Decimal(1).scaleb(adj - d + 1), rounding=ROUND_HALF_EVEN)
        digs = str(qv.scaleb(-(adj - d + 1)).to_integral_value())
        assert len(digs) == d, (v, digs)
        X = adj + 1
    if abs(X) <= 99:
        ex = 'E' + ('+' if X >= 0 else '-') + '%02d' % abs(X)
    else:
        ex = ('+' if X >= 0 else '-') + '%03d' % abs(X)
    body = '.' + digs + ex
    if w > c:
        s = '0' + body
        s = sign + s
        if len(s) > w:
            return '*' * w
        return ' ' * (w - len(s)) + s
    s = sign + body
    if len(s) > w:
        return '*' * w
    return s

def ffbody(v):
    if math.isnan(v):
        return 'NAN'
    if math.isinf(v):
        return 'INF'
    if v == 0:
        return '0.'
    D = Decimal(abs(v))
    adj = D.adjusted()
    qv = D.quantize(Decimal(1).scaleb(adj - 8), rounding=ROUND_HALF_EVEN)
    if qv.adjusted() > adj:
        adj += 1
        qv = D.quantize(Decimal(1).scaleb(adj - 8), rounding=ROUND_HALF_EVEN)
    X = adj
    if X < -4 or X >= 9:
        m = qv.scaleb(-X)
        s = format(m, 'f')
        if '.' in s:
            s = s.rstrip('0')
        else:
            s += '.'
        return s + 'E' + ('+' if X >= 0 else '-') + '%02d' % abs(X)
    s = format(qv, 'f')
    if '.' in s:
        s = s.rstrip('0')
    else:
        s += '.'
    if s.startswith('.'):
        s = '0' + s
    return s

# One free-format record (text, integer and double items) appended to out.
def ff(out, items):
    lines = []
    cur = ''
    for it in items:
        if isinstance(it, str):
            if len(cur) > 0 and len(cur) + len(it) >= 80:
                lines.append(cur)
                cur = ''
            if cur == '':
                cur = ' '
            cur += it
        elif isinstance(it, int):
            k = len(str(abs(it)))
            if len(cur) > 0 and len(cur) + k >= 80:
                lines.append(cur)
                cur = ''
            cur += ' ' + ('-' if it < 0 else '') + str(abs(it))
        else:
            t = ' ' + ('-' if it < 0 else ' ') + ffbody(it)
            if len(cur) > 0 and len(cur) + len(t) >= 80:
                lines.append(cur)
                cur = ''
            cur += t
    lines.append(cur)
    out.extend(lines)

# IEEE division, truncation to a 32-bit integer, 32-bit wrap, division toward zero.
def fdiv(a, b):
    if b == 0:
        if a == 0 or math.isnan(a):
            return float('nan')
        return math.copysign(float('inf'), a) * math.copysign(1.0, b)
    return a / b

def trunc32(x):
    if not (x > -2147483649.0 and x < 2147483648.0):
        return -2147483648
    return int(x)

def wrap32(n):
    n &= 4294967295
    return n - (1 << 32) if n >= 1 << 31 else n

def cdiv(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q

# Nucleon form factors, tovan variant: (F1, F2, G1, FCOUP).
def ffactor(IDIP, INUC, IFLAG, QNU2, MUS, GAS):
    Q2 = -(QNU2 * 197.3 * 197.3)
    tA = fdiv(Q2, 1060900.0) + 1
    GA = fdiv(fdiv(1, tA), tA)
    tD = fdiv(Q2, 705600.0) + 1
    GD = fdiv(fdiv(1, tD), tD)
    tau = fdiv(fdiv(Q2 * 0.25, 939.0), 939.0)
    if INUC == 1:
        kap = 1.79285
        e = 1.0
    else:
        kap = -1.91304
        e = 0.0
    if IDIP == 0:
        GD = 1.0
        GA = 1.0
    GM = (kap + e) * GD
    if INUC == 2:
        GE = -(fdiv(kap * tau, tau * 5.599999904632568 + 1) * GD)
    else:
        GE = e * GD
    EFF1 = fdiv(GE + GM * tau, 1 + tau)
    EFF2 = fdiv(fdiv(GM - GE, 1 + tau), kap)
    c = [1.0, 0.5, 0.8660253882408142]
    k = [MUS - 0.12019000000000002, 1.852945, -0.10408759141266348]
    g = [GAS + 0.18333333730697632, 0.6299999952316284, 0.15877133031808746]
    be = [-0.5, 0.5340000092983246, 0.30830505464918084]
    ga = [0.5, -1.0, -0.5773502795520422]
    F2j = [fdiv(k[j], 1 + tau) * GD for j in range(3)]
    F1j = [c[j] * GD + tau * F2j[j] for j in range(3)]
    Gj = [g[j] * GA for j in range(3)]
    FF1 = {1: be[0] * F1j[0] + be[1] * F1j[1] + be[2] * F1j[2], 2: be[0] * F1j[0] - be[1] * F1j[1] + be[2] * F1j[2]}
    FF2 = {1: be[0] * F2j[0] + be[1] * F2j[1] + be[2] * F2j[2], 2: be[0] * F2j[0] - be[1] * F2j[1] + be[2] * F2j[2]}
    GG1 = {1: ga[0] * Gj[0] + ga[1] * Gj[1] + ga[2] * Gj[2], 2: ga[0] * Gj[0] - ga[1] * Gj[1] + ga[2] * Gj[2]}
    if IFLAG != 0:
        return (FF1[INUC], FF2[INUC], GG1[INUC], 0.1323386071156492)
    return (EFF1, EFF2 * kap, 0.0, fdiv(fdiv(5.324825041090917e-05, QNU2), QNU2))

# Cross section of one energy transfer from its lepton factors and totals.
def sig_of(lep, Rv):
    vL, vT, vTp, QNU2, sM = lep
    return (vL * Rv[0] + vT * Rv[2] + vTp * Rv[4]) * (1e10 * sM)

def run(D, earlier=False, trace=None):
    out = {k: [] for k in ['stdout', 'inclus.out', 'proton.out', 'neutron.out', 'sigma.out', 'formf.out', 'sigcc1.out']}
    HBARC = 197.33
    M = 4.754978969239345
    M2 = 22.609824997908465
    M4 = 90.43929999163386
    pi = math.acos(-1.0)
    IFLAG, INUC, SNU = (D['IFLAG'], D['INUC'], D['SNU'])
    if IFLAG == 0:
        RPIV = "  (e,e'p)           " if INUC == 1 else "  (e,e'n)           "
    elif SNU > 0:
        RPIV = "  (nu,nu'p)         " if INUC == 1 else "  (nu,nu'n)         "
    else:
        RPIV = "  (anu,anu'p)       " if INUC == 1 else "  (anu,anu'n)       "
    rule = ' ' + '-' * 39
    prog = ' -  Program - TOVAN -'.ljust(40)
    ver = ' -  Current v. 2.01'.ljust(40)
    for ch in ('stdout', 'inclus.out'):
        for t in (rule, prog, ver, rule):
            ff(out[ch], [t])
    for t in (rule, prog, ver, rule):
        ff(out['sigma.out'], ['#' + t])
    ff(out['sigma.out'], [])
    ff(out['sigma.out'], ['# w (GeV)  dsigma/dOmega (nbarn/GeV/sr2) '])
    for ch in ('inclus.out', 'stdout'):
        o = out[ch]
        ff(o, ['-' * 41])
        ff(o, [' Fermi Momentum=', D['PFERMI'], '  MeV  '])
        ff(o, [' Binding Energy=', D['ESHIFT'], '  MeV  '])
        ff(o, [' energy incident=', D['EINC'], '  MeV  ' if ch == 'stdout' else '  MeV'])
        ff(o, [' values of response functions given for  '])
        ff(o, ['    w=', D['WMIN'], '   MeV'])
        ff(o, [' to w=', D['WMAX'], '   MeV '])
        ff(o, ['(or the values constrained by kinematics)'])
        ff(o, [' in steps of ', D['WSTEP'], ' MeV  '])
        ff(o, [' Ef integration done in ', int(D['NEF']), '  steps '])
        ff(o, ['-' * 42])
    o = out['formf.out']
    ff(o, ['-' * 38])
    ff(o, [' Factores de Forma para el caso', RPIV])
    IDIP = 1
    IFF = D['IFF']
    if IFF < 0:
        ff(o, ['dipole dependence set to 1'])
        IDIP = 0
        IFF = abs(IFF)
    msg = {2: ' F1 set to 0 in the calculation', 3: ' F2 set to 0 in the calculation', 4: ' F1+kF2 set to 0 in the calc.', 5: ' F1=F2=0 only G1=1 enters'}
    if IFF in msg:
        ff(o, [msg[IFF]])
    ff(o, ['-' * 39])
    ff(o, [' qnu2 (fm-2)     ff1     ff2        G1      fcoup   ', '  gm/ge     test '])
    ff(o, ['-' * 53])
    o = out['neutron.out']
    ff(o, ['-' * 38])
    ff(o, [' Funciones de Respuesta para el caso ', RPIV])
    ff(o, ['-' * 53])
    ff(o, [' Pm (MeV)  ispf2   mb2      RL        RT         RLT', '      RTT       RATT   '])
    ff(o, ['-' * 53])
    ff(o, ['-' * 38])
    o = out['sigcc1.out']
    ff(o, [' cross section sig_cc1 of de Forest in fm2 ', RPIV])
    ff(o, ['  pm    gamma  phi  theta  cc1', '    L       T           LT'])
    ff(o, ['-' * 49])
    if IFF == 4:
        ff(out['stdout'], ['F_1 + k F_2 = 0'])
    if IFF == 5:
        ff(out['stdout'], ['-k F_2 /2/M = 0'])
    EB = fdiv(D['ESHIFT'], HBARC)
    kF = fdiv(D['PFERMI'], HBARC)
    kF2 = kF * kF
    N0 = fdiv(fdiv(0.75, pi), kF * (kF * kF))
    E = fdiv(D['EINC'], HBARC)
    E2 = E * E
    nw = trunc32(fdiv(D['WMAX'] - D['WMIN'] + D['WSTEP'], D['WSTEP']))
    w = D['WMIN']
    for iw in range(max(nw, 0)):
        wp = fdiv(w, HBARC)
        Ep = E - wp
        if D['QANG'] > 0:
            q = fdiv(D['QANG'], HBARC)
            q2 = q * q
            ca = fdiv(fdiv((Ep * Ep + E2 - q2) * 0.5, E), Ep)
            th = fdiv(180 * (math.acos(ca) if abs(ca) <= 1 else float('nan')), pi)
        else:
            th = abs(D['QANG'])
            q2 = Ep * Ep + E2 - 2 * E * Ep * math.cos(fdiv(th * pi, 180))
            q = math.sqrt(abs(q2))
        a = EB - wp
        b = 2 * a
        c = a * a - q * q
        d = 4 * q * q
        C1 = wp + M - EB
        if not earlier:
            C1 = C1 * D['FACMIN']
        rad = 4 * (d - b * b) * (c * c + d * M2) + 4 * (b * b) * (c * c)
        sq = math.sqrt(rad) if rad >= 0 else float('nan')
        C2 = fdiv(sq + 2 * b * c, 2 * d - 2 * (b * b))
        Emin = C1 if C1 >= C2 else C2
        if not Emin >= M:
            Emin = M
        EF = math.sqrt(kF2 + M2)
        if earlier and (not Emin >= EF):
            Emin = EF
        Emax = EF + wp - EB
        R = Emax - Emin
        n = D['NEF']
        m = trunc32(fdiv(R, fdiv(R, float(n))))
        N = wrap32(2 * cdiv(m, 2) + 2)
        h = fdiv(R, float(N))
        Emaxr = Emax + fdiv(h, 30)
        npts = trunc32(fdiv(Emaxr - Emin + h, h))
        if npts < 0:
            npts = 0
        if Emin > Emaxr:
            w += D['WSTEP']
            continue
        o = out['stdout']
        wout = wp * HBARC
        ff(o, ['-' * 43])
        ff(o, [' at w=', wout, ' MeV'])
        ff(o, [' the 3-momentum transferred is q=', q * HBARC, '  MeV'])
        ff(o, [' the electron scattering angle is tet=', th, '  degrees'])
        ff(o, [' the min. and max. value of Tf are:'])
        ff(o, [(Emin - M) * HBARC, (Emaxr - M) * HBARC])
        B = [0.0] * 6
        Rv = None
        here = {}      # quantities of the point last evaluated
        point4 = None  # those of the fourth point of the proton pass
        for p in (1, 2):
            Np = N0 * D['ZNUC'] if p == 1 else (D['ANUC'] - D['ZNUC']) * N0
            ww = 2.0
            S = [0.0] * 3
            T = [0.0] * 3
            Fi = [0.0] * 3
            lastfP = [0.0] * 3
            Ef = Emin

            def point(Ef, dbg):
                Tf = Ef - M
                pf = math.sqrt(Ef * Ef - M2) if Ef * Ef - M2 >= 0 else float('nan')
                P = 1.0
                if not earlier:
                    if Tf < fdiv(D['EPB'], HBARC) and abs(D['EPB']) > 0.10000000149011612:
                        P = 0.0
                elif Tf < fdiv(abs(D['EPB']), HBARC):
                    P = 0.0
                Ex = Ef - wp
                pi_ = math.sqrt(abs((Ex + EB) * (Ex + EB) - M2)) + 1e-11
                Ebi = math.sqrt(pi_ * pi_ + M2)
                wb = Ef - Ebi
                cg = fdiv(fdiv((pf * pf + q2 - pi_ * pi_) * 0.5, q), pf)
                cgm = fdiv(pf, pi_) * cg - fdiv(q, pi_)
                if dbg:
                    vals = [E * HBARC, Ep * HBARC, pf * HBARC, Ef * HBARC, wout, pi_ * HBARC, Ebi * HBARC, Tf * HBARC, Ex * HBARC, wb * HBARC, E * HBARC, Ep * HBARC, EB * HBARC, q * HBARC, cg, cgm]
                    F = lambda x: Ffmt(x, 9, 3)
                    o2 = out['stdout']
                    o2.append('')
                    o2.append(' e lept i=' + F(vals[0]) + ' e lept f=' + F(vals[1]) + ' akpf   =' + F(vals[2]) + '   MeV')
                    o2.append('  Epf     =' + F(vals[3]) + '   w     =' + F(vals[4]) + '  pm    =' + F(vals[5]) + '   MeV')
                    o2.append('  Epibar  =' + F(vals[6]) + '   Tb    =' + F(vals[7]) + '  Epi   =' + F(vals[8]) + '   MeV')
                    o2.append('  Wbar    =' + F(vals[9]) + '  eki   =' + F(vals[10]) + ' ekf  =' + F(vals[11]) + '   MeV')
                    o2.append(' Emiss     =' + F(vals[12]) + '  q     =' + Ffmt(vals[13], 9, 1) + '  cosgam =' + Ffmt(vals[14], 9, 6) + '  cosm     =' + Ffmt(vals[15], 9, 6))
                    o2.append('')
                sg = math.sqrt(abs(1 - cg * cg))
                sin2 = sg * sg
                Qb2 = wb * wb - q2
                QNU2 = wp * wp - q2
                vL = fdiv(fdiv(QNU2 * QNU2, q2), q2)
                s = fdiv(fdiv(-0.25 * QNU2, E), Ep)
                cc = 1 - s
                t = fdiv(s, cc)
                vT = fdiv(-0.5 * QNU2, q2) + t
                vTp = -2 * SNU * math.sqrt(abs(t)) * math.sqrt(abs(t - fdiv(QNU2, q2)))
                Sg = Ef + Ebi
                F1, F2, G1, FCOUP = ffactor(IDIP, p, IFLAG, QNU2, D['MUS'], D['GAS'])
                sM = FCOUP * 4 * (Ep * Ep) * cc
                if IFF == 2:
                    F1 = 0.0
                elif IFF == 3:
                    F2 = 0.0
                elif IFF == 4:
                    F1 = -F2
                elif IFF == 5:
                    F1 = 1e-20
                    F2 = 1e-20
                    G1 = 1.0
                elif IFF == 6:
                    G1 = 0.0
                FFF2 = fdiv(0.5 * F2, M)
                GMm = F2 + F1
                A = F1 * F1 - FFF2 * FFF2 * Qb2
                W00 = Sg * Sg * A - q2 * (GMm * GMm) + (Sg * Sg - M4 - q2) * (G1 * G1)
                WT0 = (M4 - Qb2) * (G1 * G1) - Qb2 * (GMm * GMm)
                Pp = 4 * (pf * pf) * sin2
                WT = Pp * (G1 * G1) + (Pp * A + WT0)
                WTp = -4 * G1 * GMm * (wb * pf * cg - Ef * q)
                pz = 2 * pf * cg - q
                Wzz = A * (pz * pz) - wb * wb * (GMm * GMm) + (pz * pz + M4 - wb * wb) * (G1 * G1)
                W0z = 2 * A * Sg * pz + 2 * (GMm * GMm) * (Ebi - Ef) * q + 4 * (G1 * G1) * (pf * cg * Ebi + Ef * (pf * cg - q))
                if D['ICC'] < 0:
                    Wzz = fdiv(wp * wp, q2) * W00
                    W0z = fdiv(2 * wp, q) * W00
                fL = fdiv(wp * wp, q2) * Wzz + W00 - W0z * fdiv(wp, q)
                fT = vT * WT0 + vT * WT
                fTp = vTp * WTp
                here.clear()
                here.update(Ef=Ef, Tf=Tf, pf=pf, P=P, Ex=Ex, pi=pi_, Ei=Ebi, wbar=wb, cg=cg, cgm=cgm,
                            F1=F1, F2=F2, G1=G1, FCOUP=FCOUP, W00=W00, WT0=WT0, WT=WT, WTp=WTp,
                            Wzz=Wzz, W0z=W0z, fL=fL, fT=fT, fTp=fTp)
                return (P, (fL, fT, fTp), (vL, vT, vTp, QNU2, sM))
            lep = None
            for j in range(npts):
                P, f, lep = point(Ef, D['IDEBUG'] == 1)
                for X in range(3):
                    S[X] += f[X] * ww * P
                    T[X] += f[X] * P
                ww = 6 - ww
                if j == 0:
                    for X in range(3):
                        Fi[X] = f[X] * P
                lastfP = [f[X] * P for X in range(3)]
                if p == 1 and j == 3:
                    point4 = dict(here)
                Ef += h
            if npts == 0:
                _, _, lep = point(Emin, False)
            pref = fdiv(fdiv(2 * pi * Np, q) * 0.25, HBARC)
            Rv = [0.0] * 6
            for X in range(3):

                def dv(a, b):
                    if b == 0:
                        return float('nan') if a == 0 or math.isnan(a) else math.copysign(float('inf'), a) * math.copysign(1, b)
                    return fdiv(a, b)
                Rv[2 * X] = dv(fdiv((S[X] - lastfP[X] - Fi[X]) * pref * h, 3), lep[X]) + B[2 * X]
                Rv[2 * X + 1] = dv((T[X] - fdiv(lastfP[X], 2) - fdiv(Fi[X], 2)) * pref * h, lep[X]) + B[2 * X + 1]
            if p == 1:
                out['proton.out'].append(Ffmt(wout, 8, 3) + ''.join((Efmt(x, 12, 4) for x in Rv)))
                B = Rv[:]
        vL, vT, vTp, QNU2, sM = lep
        if trace is not None:
            trace.append(dict(omega=w, wp=wp, Ep=Ep, q=q, q2=q2, theta=th, Emin=Emin, Emax=Emaxr, N=N, h=h,
                              points=npts, QNU2=QNU2, vL=vL, vT=vT, vTp=vTp, sigM=sM,
                              proton=B[:], total=Rv[:], sigma=sig_of(lep, Rv), point4=point4))
        out['inclus.out'].append(Ffmt(wout, 8, 3) + ''.join((Efmt(x, 12, 4) for x in Rv)))
        out['neutron.out'].append(Ffmt(wout, 8, 3) + ''.join((Efmt(Rv[i] - B[i], 12, 4) for i in range(6))))
        ff(out['stdout'], ['and the total repsonse function is', Rv[0] + vT * Rv[2] + vTp * Rv[4], '   1./MeV'])
        sig = sig_of(lep, Rv)
        out['sigma.out'].append(Ffmt(fdiv(wout, 1000), 12, 3) + ''.join((Efmt(x, 13, 5) for x in (sig, sM, vL, Rv[0]))))
        w += D['WSTEP']
    return out