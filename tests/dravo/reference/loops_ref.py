"""Independent evaluation of dravo's loops over T, E' and x, the vertex, the
spinors, the current and the integrand, written from the formulas alone (not
from the C++ sources), in IEEE doubles with the program's order of evaluation.

run(d, exch=None) takes the deck values of deckparse.parse() and returns the
"musigx.out" rows, the channel-36 warnings, the totals and ILOOP. Without exch
the exchange current is zero; with exch (a callable, see exchange.py) it is
asked for the exchange current of every spin pair when NPK != 0 and a switch
is on.
"""
import math, sys, json, warnings
warnings.filterwarnings('ignore')

def _div(a, b):
    try: return float.__truediv__(float(a), float(b))
    except ZeroDivisionError:
        a = float(a); b = float(b)
        if a != a or a == 0.0: return float('nan')
        return math_.copysign(float('inf'), a) * math_.copysign(1.0, b)
import math as math_
class F(float):
    def __add__(a, b): return F(float(a) + float(b))
    __radd__ = __add__
    def __sub__(a, b): return F(float(a) - float(b))
    def __rsub__(a, b): return F(float(b) - float(a))
    def __mul__(a, b):
        if not isinstance(b, (int, float)): return NotImplemented
        return F(float(a) * float(b))
    __rmul__ = __mul__
    def __truediv__(a, b): return F(_div(a, b))
    def __rtruediv__(a, b): return F(_div(b, a))
    def __neg__(a): return F(-float(a))
    def __abs__(a): return F(abs(float(a)))
class _M:
    pi = math_.pi
    @staticmethod
    def sqrt(x):
        x = float(x)
        return F(math_.sqrt(x)) if x >= 0 or x != x else F('nan')
    @staticmethod
    def exp(x):
        try: return F(math_.exp(float(x)))
        except OverflowError: return F('inf')
    @staticmethod
    def acos(x):
        x = float(x)
        return F(math_.acos(x)) if (-1 <= x <= 1 or x != x) else F('nan')
    @staticmethod
    def cos(x): return F(math_.cos(float(x)))
    @staticmethod
    def log(x): return math_.log(x)
    @staticmethod
    def isnan(x): return math_.isnan(x)
    @staticmethod
    def copysign(a, b): return math_.copysign(a, b)
math = _M
HB = 197.33
def f32(x):
    import struct
    return struct.unpack('f', struct.pack('f', x))[0]
def trunc_int(x):
    x = float(x)
    if not (x > -2147483649.0 and x < 2147483648.0): return -2147483648
    return int(x)
# ---- 3j ----
EACT = [0.0]*351
s = 0.0
for n in range(1, 351):
    s = math_.log(n) + s
    EACT[n] = s
def ea(n): return 0.0 if n == 0 else EACT[n]
def idiv(a, b):  # truncating
    q = abs(a)//abs(b)
    return q if (a >= 0) == (b > 0) else -q
def eelta(a, b, c):
    if a+b+c < 0: return 0.0
    L = ea(idiv(a+b-c, 2)); L = ea(idiv(b+c-a, 2)) + L; L = ea(idiv(c+a-b, 2)) + L
    return L - ea(idiv(a+b+c, 2) + 1)
def sex3j(j1, j2, j3, m1, m2, m3):
    if m1+m2+m3 != 0: return 0.0
    if not abs(j1-j2) <= j3: return 0.0
    if not j1+j2 >= j3: return 0.0
    if not abs(m1) <= j1: return 0.0
    if not abs(m2) <= j2: return 0.0
    if not abs(m3) <= j3: return 0.0
    S = ea(idiv(j1+m1, 2))
    for t in (idiv(j2+m2,2), idiv(j2-m2,2), idiv(j3+m3,2), idiv(j3-m3,2), idiv(j1-m1,2)):
        S = S + ea(t)
    h = 0.5*eelta(j1, j2, j3)
    P = idiv(abs(j1-j2-m3), 2)
    p = -1.0 if P % 2 else 1.0
    kmin = idiv(max(0, j2-j3-m1, j1-j3+m2), 2)
    kmax = idiv(min(j1+j2-j3, j1-m1, j2+m2), 2)
    sm = 0.0
    k = kmax
    while k >= kmin:
        T = ea(k)
        for t in (idiv(j3-j2+m1,2)+k, idiv(j3-j1-m2,2)+k, idiv(j1+j2-j3,2)-k, idiv(j1-m1,2)-k, idiv(j2+m2,2)-k):
            T = T + ea(t)
        sm = sm + math_.exp(0.5*S - T)*(-1.0 if k % 2 else 1.0)
        k -= 1
    return math_.exp(h)*(p*sm)
# ---- complex (plain formulas) ----
class C:
    __slots__ = ('r', 'i')
    def __init__(s, r, i=0.0): s.r = r; s.i = i
    def __add__(a, b): b = b if isinstance(b, C) else C(b); return C(a.r+b.r, a.i+b.i)
    def __sub__(a, b): b = b if isinstance(b, C) else C(b); return C(a.r-b.r, a.i-b.i)
    def __mul__(a, b):
        if isinstance(b, C): return C(a.r*b.r - a.i*b.i, a.r*b.i + a.i*b.r)
        return C(a.r*b, a.i*b)
    def __rmul__(a, s): return C(s*a.r, s*a.i)
    def __truediv__(a, s): return C(a.r/s, a.i/s)
    def __neg__(a): return C(-a.r, -a.i)
II = C(0.0, 1.0)
def brk(a, b):  # a, b lists index 1..3 (0 unused)
    return [None, a[1]*b[2] - a[2]*b[1], a[1]*b[3] - a[3]*b[1], a[2]*b[3] - a[3]*b[2]]
# ---- ffactor ----
def ffactor(IDIP, INUC, IFLAG, QNU2, MUS, GAS, CPA, CPV, AXMASS):
    Q2 = -((QNU2*197.3)*197.3)
    MA2 = AXMASS*AXMASS
    tA = Q2/MA2 + 1; GA = (1/tA)/tA
    tD = Q2/705600 + 1; GD = (1/tD)/tD
    tau = ((Q2*0.25)/939)/939
    if IDIP == 0: GD = 1.0; GA = 1.0
    c = [1.0, 0.5, 0.8660253882408142]
    k = [MUS - 0.12019000000000002, 1.852945, -0.10408759141266348]
    g = [GAS + 0.18333333730697632, 0.6299999952316284, 0.15877133031808746]
    F2j = [(k[j]/(1+tau))*GD for j in range(3)]
    F1j = [c[j]*GD + tau*F2j[j] for j in range(3)]
    Gj = [g[j]*GA for j in range(3)]
    b0, b3, b8 = CPV; g0, g3, g8 = CPA
    if INUC == 1:
        F1 = (b0*F1j[0] + b3*F1j[1]) + b8*F1j[2]
        F2 = (b0*F2j[0] + b3*F2j[1]) + b8*F2j[2]
        G1 = (g0*Gj[0] + g3*Gj[1]) + g8*Gj[2]
    else:
        F1 = (b0*F1j[0] - b3*F1j[1]) + b8*F1j[2]
        F2 = (b0*F2j[0] - b3*F2j[1]) + b8*F2j[2]
        G1 = (g0*Gj[0] - g3*Gj[1]) + g8*Gj[2]
    FCOUP = 0.1323386071156492 if IFLAG != 0 else 5.324825041090917e-05/(QNU2*QNU2)
    return F1, F2, G1, FCOUP, [F1j[0], F2j[0], Gj[0], F1j[1], F2j[1], Gj[1], F1j[2], F2j[2], Gj[2]]

def override(IFF, F1, F2, G1):
    if IFF == 2: F1 = 0.0
    elif IFF == 3: F2 = 0.0
    elif IFF == 4: F1 = -F2
    elif IFF == 5: F1 = 1e-20; F2 = 1e-20; G1 = 1.0
    elif IFF == 6: G1 = 0.0
    return F1, F2, G1

def run(d, noabs=False, trace=None, exch=None):
    out = {'musigx': [], 'w36': [], 'xpts': []}
    ILOOP = 0
    d = {k: (F(v) if isinstance(v, float) else ([F(x) for x in v] if isinstance(v, list) else v)) for k, v in d.items()}
    M = 4.754978969239345
    INUC = d['INUC']
    if abs(INUC) == 2: M = 4.761566918360107
    if INUC < 0: INUC = -INUC; M = 4.754978969239345
    PI = math.acos(-1.0)
    IFF = d['IFF']; IDIP = 1
    if IFF < 0: IDIP = 0; IFF = -IFF
    ml = d['XMLEP']/HB; ml2 = ml*ml
    ES = d['ESHIFT']/HB; KF = d['PFERMI']/HB; ENU = d['ENU']/HB
    T0 = d['TLMIN']/HB
    if not (T0 >= 1e-6): T0 = 1e-6
    DT = d['DTL']/HB; TMAX = d['TLMAX']/HB
    KF2 = KF*KF; EF = math.sqrt(M*M + KF2)
    NF = (0.75/PI)/(KF*KF2)
    ENU2 = ENU*ENU
    ZNUC = d['ZNUC']; FACMIN = d['FACMIN']; PBSEL = d['PBSEL']; NEF = d['NEF']; IOMBAR = d['IOMBAR']
    ICC = d['ICC']; SNU = d['SNU']; DXQ = d['DXQ']; AX = d['AXMASS']; MUS = d['MUS']; GAS = d['GAS']
    CPLT = d['CPLT']; CPLS = d['CPLS']; IFLAG = d['IFLAG']
    # internal-momentum grid (even-interval rule) and isospin factors
    NPK = d['NPK']; SK = 0.0; KG = 0.0
    if NPK > 0:
        mk = trunc_int(KF/(KF/NPK)); NPK = 2*idiv(mk, 2) + 2
        SK = KF/NPK; KG = SK/3 + KF
    T3, TAU3 = (-0.5, -1.0) if INUC == 2 else (0.5, 1.0)
    exchange_on = exch is not None and NPK != 0 and (d['ICONTA'] != 0 or d['ICONTB'] != 0)
    EXRUN = dict(M=M, PI=PI, SK=SK, KG=KG, NPK=NPK, ICONTA=d['ICONTA'], ICONTB=d['ICONTB'],
                 T3=T3, TAU3=TAU3, WGTA=d['WGTA'], WGTB=d['WGTB'])
    # spin table
    pairs = []
    for M2 in (-1, 1):
        for MP2 in (-1, 1):
            V = [None, 0.0, 0.0, 0.0]
            DELTA = 1.0 if MP2 == M2 else 0.0
            mu = idiv(MP2 - M2, 2)
            s = -1.0 if MP2 == -1 else 1.0
            V[2+mu] = sex3j(2, 1, 1, 2*mu, M2, -MP2)*(2.449489742783178*s)
            pairs.append((mu, DELTA, V))
    # T grid
    Ttop = ENU - ml if TMAX >= ENU - ml else TMAX
    nT = trunc_int(((Ttop + DT/f32(13.0)) - T0 + DT)/DT)
    if nT < 1: nT = 0
    SumS = SumT = 0.0; SSf = STf = SSe = STe = 0.0; firstT = True
    T = T0
    for iT in range(nT):
        if iT > 0: T = T + DT
        El = ml + T; kl2 = El*El - ml2; om = ENU - El; kl = math.sqrt(kl2)
        qp = kl + ENU; qm = ENU - kl; z = ES - om
        om2 = om*om
        M4 = (M*M)*4.0
        A = (M4 + qm*qm) - z*z; B = qm*qm - z*z
        hJ = (math.sqrt(A/B)*qm - z)*0.5 if (A > 0 and B > 0) else 0.0
        def ssqrt(x): return math.sqrt(x) if x >= 0 else float('nan')
        hH = ((ssqrt((M4 + qp*qp) - z*z)*qp)/ssqrt(qp*qp - z*z) - z)*0.5
        up = (om + EF) - ES
        c = (om + M) - ES
        if PBSEL < 0:
            lo = c if c >= EF else EF
        else:
            lo = FACMIN*EF if FACMIN*EF >= FACMIN*c else FACMIN*c
        if qp >= math.sqrt(abs(lo*lo - M*M)): hH = 0.0
        if not (lo >= hH): lo = hH
        Eq = math.sqrt(qm*qm + M*M)
        if up >= Eq and hJ >= Eq: hJ = Eq
        if not (lo >= hJ): lo = hJ
        R = up - lo
        m = trunc_int(R/(R/NEF))
        N = 2*idiv(m, 2) + 2
        hE = R/N
        if lo > up + hE/30:
            if iT == nT - 1: SSe = STe = 0.0
            continue
        nE = trunc_int(((up + hE/30) - lo + hE)/hE)
        w = 2.0; sS = sT = 0.0; first = True; Sf = Tf = Sl = Tl = 0.0; npts = 0; ncomp = 0
        Ef = lo
        for iE in range(max(nE, 0)):
            if iE > 0: Ef = Ef + hE
            npts += 1
            pf = math.sqrt(abs(Ef*Ef - M*M))
            Ei = (Ef - om) + ES
            rad = Ei*Ei - M*M
            # a radicand negative by no more than a rounding of M*M (1e-13 of
            # it) is taken by its size; a truly negative one gives NaN
            if noabs: p = (math.sqrt(rad) if rad >= 0 else float('nan')) + 1e-7
            elif rad < 0 and rad >= -(M*M)*1e-13: p = math.sqrt(-rad) + 1e-7
            else: p = math.sqrt(rad) + 1e-7
            p2 = p*p
            if p - KF > 1e-7: out['w36'].append(('superrerror', (p - KF)*HB))
            Ep = math.sqrt(M*M + p2); omb = Ef - Ep; omb2 = omb*omb
            q0 = om if IOMBAR < 0 else omb
            qmax = pf + p if qp >= pf + p else qp
            qmin = qm if qm >= abs(pf - p) else abs(pf - p)
            if qmin > qmax:
                out['w36'].append(('primi error',)); continue
            if qmin < 1e-5: out['w36'].append(('Q DIVERG.!!!!  ', qmin*HB))
            # ---- x grid ----
            clo = ((qmin*qmin - ENU2) - kl2)*(-0.5)/ENU/kl
            if not (clo <= 1): clo = 1.0
            chi = ((qmax*qmax - ENU2) - kl2)*(-0.5)/ENU/kl
            if not (chi >= -1): chi = -1.0
            xlo = math.sqrt(ENU*ENU + kl2 - clo*0.999999*(ENU + ENU)*kl)/ENU/kl
            xhi = math.sqrt(ENU*ENU + kl2 - chi*0.999999*(ENU + ENU)*kl)/ENU/kl
            n = trunc_int((xhi - xlo)/DXQ)
            Nx = 2*idiv(n, 2) + 2
            hx = (xhi - xlo)/Nx
            nx = trunc_int((((xhi + hx/3) - xlo) + hx)/hx)
            Sf_ = Swf = 0.0; wx = 2.0; ffirst = None; flast = 0.0
            x = xlo
            for ix in range(max(nx, 0)):
                if ix > 0: x = x + hx
                q = (kl*ENU)*x; q2 = q*q
                cosl = ((q2 - ENU*ENU) - kl2)*(-0.5)/ENU/kl
                cf = ((pf*pf + q2) - p2)*0.5/q/pf
                ci = (pf/p)*cf - q/p
                pfx = pf*math.sqrt(abs(1 - cf*cf)); pfy = 0.0
                qb2 = omb2 - q2; QNU2 = om2 - q2
                hl = math.acos(cosl)*0.5; ch = math.cos(hl); ch2 = ch*ch
                pfz = cf*pf; pz = pfz - q; sin2 = 1 - cosl*cosl
                r2 = 1.4142135623730951
                ZPF = [None, C(pfx/r2), C(pfz), C(-(pfx/r2))]
                ZPM = [None, C(pfx/r2), C(pz), C(-(pfx/r2))]
                QSP = [None, C(0.0), C(q), C(0.0)]
                def vert(cpl):
                    F1, F2, G1, FC, slots = ffactor(IDIP, INUC, IFLAG, QNU2, MUS, GAS, (cpl[3], cpl[4], cpl[5]), (cpl[0], cpl[1], cpl[2]), AX)
                    F1, F2, G1 = override(IFF, F1, F2, G1)
                    FFF3 = F1 + F2; FFF2 = F2*0.5/M
                    a = abs(ICC)
                    if a == 1: VC = (-FFF2, FFF3, 0.0)
                    elif a == 2: VC = (0.0, F1, FFF2)
                    else: VC = (0.0, 0.0, 0.0)
                    return G1, VC, FC, slots
                G1T, VCT, FC, _ = vert(CPLT)
                G1S, VCS, FC, slots = vert(CPLS)
                VLEP = ((16.0*ENU)*kl)*ch2
                AKIN = (((kl*FC)/ENU)*0.25)*VLEP
                GPOLE = (M + M)*G1S/((qb2) - 0.4820087282435328)
                EpM = Ep + M; EfM = M + Ef
                PD = (pz*pfz + (pfx*pfx + pfy*pfy))/EpM/EfM
                SN = math.sqrt(EpM*EfM)
                cr = brk(ZPM, ZPF)
                ZCROS = [None] + [(-II*cr[k])/EpM/EfM for k in (1, 2, 3)]
                CEX = f32(179.7)*SN/((PI+PI)*(PI+PI)*(PI+PI))
                GPq0 = GPOLE*q0; GPq = GPOLE*q
                HW = [0.0]*6
                for (mu, DELTA, V) in pairs:
                    VC_ = [None] + [C(V[k]) for k in (1, 2, 3)]
                    ZCRI = [None] + [II*t for t in brk(ZPM, VC_)[1:]]
                    ZCRF = [None] + [II*t for t in brk(ZPF, VC_)[1:]]
                    eps = (1.0 if mu % 2 == 0 else -1.0)*V[2+mu]
                    ZSIF = C(DELTA*PD) + (II*eps)*ZCROS[2-mu]
                    ZSI = eps*ZPM[2-mu]/EpM
                    ZSF = eps*ZPF[2-mu]/EfM
                    ZVDU = [None]; ZVUD = [None]; ZVUU = [None]; ZVDD = [None]
                    for k in (1, 2, 3):
                        ZVDU.append((DELTA*ZPF[k] - II*ZCRF[k])/EfM)
                        ZVUD.append((DELTA*ZPM[k] + II*ZCRI[k])/EpM)
                        ZVUU.append(C(V[k], 0.0))
                        t1 = eps*ZPF[k]*ZPM[2-mu]/EpM/EfM
                        t2 = eps*ZPM[k]*ZPF[2-mu]/EpM/EfM
                        ZVDD.append(((t1 + t2) - V[k]*PD) - (II*DELTA)*ZCROS[k])
                    # exchange current: zero, or from the exchange evaluation
                    if exchange_on:
                        z0, zv, ILOOP = exch(EXRUN, dict(
                            Ef=Ef, pf=pf, Ep=Ep, p=p, OMBAR=omb, q=q, QBAR2=qb2, GPOLE=GPOLE, FF=slots,
                            pfx=pfx, pfy=pfy, pfz=pfz, pz=pz, ZPF=ZPF, ZPM=ZPM, QSP=QSP,
                            DELTA=DELTA, ZSIF=ZSIF, ZSI=ZSI, ZSF=ZSF, ZVUU=ZVUU, ZVUD=ZVUD, ZVDU=ZVDU, ZVDD=ZVDD))
                        Z2J0 = C(F(z0[0]), F(z0[1])); Z2J = [None] + [C(F(a), F(b)) for (a, b) in zv]
                    else:
                        Z2J0 = C(0.0); Z2J = [None, C(0.0), C(0.0), C(0.0)]
                        ILOOP = 0
                    X0 = CEX*Z2J0
                    Xx = (-((Z2J[3] - Z2J[1])*0.7071067811865475))*CEX
                    Xy = ((CEX*II)*(Z2J[1] + Z2J[3]))*0.7071067811865475
                    Xz = CEX*Z2J[2]
                    ZALP = {k: SN*(ZVDU[k] + ZVUD[k]) for k in (1, 2, 3)}
                    ZALP[6] = SN*(C(DELTA) + ZSIF)
                    dd = [None] + [ZVDU[k] - ZVUD[k] for k in (1, 2, 3)]
                    ee = [None] + [ZVDD[k] - ZVUU[k] for k in (1, 2, 3)]
                    ZBET = {6: (-SN)*((dd[2]*QSP[2] - QSP[1]*dd[3]) - QSP[3]*dd[1])}
                    eq = brk(ee, QSP)
                    for k in (1, 2, 3): ZBET[k] = SN*(eq[k] - q0*dd[k])
                    ZGAM = {k: (SN*(C(DELTA) - ZSIF))*(ZPF[k] + ZPM[k]) for k in (1, 2, 3)}
                    ZGAM[6] = (SN*(C(DELTA) - ZSIF))*(Ef + Ep)
                    ZFIVE = {k: SN*(ZVDD[k] + ZVUU[k]) for k in (1, 2, 3)}
                    ZFIVE[6] = SN*(ZSI + ZSF)
                    P = SN*(ZSI - ZSF)
                    J0 = GPq0*P + G1T*ZFIVE[6] + VCT[0]*ZGAM[6] + VCT[2]*ZBET[6] + VCT[1]*ZALP[6]
                    J0 = J0 + X0
                    Ak = {k: G1S*ZFIVE[k] + VCS[0]*ZGAM[k] + VCS[2]*ZBET[k] + VCS[1]*ZALP[k] for k in (1, 2, 3)}
                    Jx = (Ak[1] - Ak[3])*0.7071067811865475 + Xx
                    Jy = (II*(Ak[1] + Ak[3]))*0.7071067811865475 + Xy
                    Jz = GPq*P + Ak[2] + Xz
                    if ICC < 0: Jz = (om*J0)/q
                    HW[0] = HW[0] + (J0.r*J0.r + J0.i*J0.i)
                    HW[1] = HW[1] + 2.0*(J0.r*Jz.r + J0.i*Jz.i)
                    HW[2] = HW[2] + (Jz.r*Jz.r + Jz.i*Jz.i)
                    HW[3] = HW[3] + (Jx.r*Jx.r + Jx.i*Jx.i)
                    HW[4] = HW[4] + (Jy.r*Jy.r + Jy.i*Jy.i)
                    HW[5] = HW[5] + (Jx.i*Jy.r - Jx.r*Jy.i)
                HW00, HW0Z, HWZZ, HWT1, HWT2, HWTP = HW
                s_ = El + ENU; a_ = ENU2 - kl2; b_ = El/kl
                LT = (kl*ENU*sin2*0.5/q2 - (cosl - b_)*0.5)*16*ENU*kl
                L00 = s_*s_ - q2 - ml2
                L0Z = a_*s_/q - om*q
                LZZ = (a_*a_)/q2 - om*om + ml2
                LP = -16*SNU*ENU*kl/q*(ENU*El/kl + kl - s_*cosl)
                Bv = (HWT2 + HWT1)*LT + 4*(LZZ*HWZZ + L00*HW00 - L0Z*HW0Z) + LP*HWTP
                f = (PI+PI)*(PI+PI)*(NF*ZNUC)*0.25*AKIN*Bv/VLEP*0.5
                Sf_ = Sf_ + f; Swf = Swf + wx*f
                if trace is not None: trace.append(('x', iT, iE, ix, f, p*HB, El*HB, cosl, q*HB, ci, cf))
                if ffirst is None: ffirst = f
                flast = f
                wx = 6 - wx
            if ffirst is None: Sx = Tx = 0.0
            else:
                Sx = ((Swf - flast) - ffirst)*abs(hx)/3
                Tx = ((Sf_ - 0.5*flast) - 0.5*ffirst)*abs(hx)
            if trace is not None: trace.append(('e', iT, iE, Sx, Tx))
            if first: Sf = Sx; Tf = Tx; first = False
            Sl = Sx; Tl = Tx
            sS = sS + Sx*w; w = 6 - w; sT = sT + Tx
            ncomp += 1
        if ncomp:
            SIGS = ((sS - Sf - Sl)*hE)/3
            VT = (sT - (Tf + Tl)*0.5)*hE
        else: SIGS = VT = 0.0
        xC = ((ZNUC/f32(-137.0))/(kl/El))*(PI+PI)
        COULF = xC/(math.exp(xC) - 1)
        SIGT = COULF*VT
        out['musigx'].append(((El - ml)*HB, ENU*HB, SIGS, SIGT, COULF, T, npts))
        SumS = SumS + SIGS; SumT = SumT + SIGT
        if firstT: SSf = SIGS; STf = SIGT; firstT = False
        SSe = SIGS; STe = SIGT
    sigS = 197.33*((SumS - (SSe + SSf)*0.5)*DT)
    sigT = 197.33*((SumT - (STf + STe)*0.5)*DT)
    out['sigS'] = sigS; out['sigT'] = sigT; out['ENU'] = ENU*HB; out['ILOOP'] = ILOOP
    # folded totals: the trapezoid rule over the single flux point
    DF = d['DEFLUX']/HB; FL = 1.0
    aS = (sigS*FL)/1000; aT = (sigT*FL)/1000
    out['FS'] = (((0 + aS) - 0.5*aS) - (FL*sigS)/2000)*DF
    out['FT'] = (((0 + aT) - 0.5*aT) - (FL*sigT)/2000)*DF
    return out
