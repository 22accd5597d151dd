#!/usr/bin/env python3
"""Second, independent evaluation of pelmora's cross section at single points.

Written straight from the physics formulas of the program (not from the C++
code), in Python doubles, in the same order of evaluation; the form factors
are model 8 of ffmodels.py.

  python3 tests/pelmora/reference/crosssection.py          print the reference
      values used by program_test.cpp (CrossSection.IronAgainstIndependentEvaluation)
      and the data line of cases/iron_point
  python3 tests/pelmora/reference/crosssection.py --check  evaluate the decks of
      the cases in CASES and compare every data line of their expected
      standard output (ctest runs this, label "reference")
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ffmodels import model, HBARC, PI  # noqa: E402

# A, Z, Fermi momentum, energy shift (MeV) of the four nuclei.
NUCTAB = {1: (12, 6, 228, 20), 2: (16, 8, 216, 20), 3: (40, 20, 241, 28), 4: (56, 26, 241, 23)}
M = 938.5
ALPHA = 0.0072992700729927005


def psi_of(lam, tau, kap, xi):
    return (lam - tau) / math.sqrt(xi) / math.sqrt((lam + 1) * tau + kap * math.sqrt((1 + tau) * tau))


def point(itarg, einc, qang, w):
    A, Z, kf, es = NUCTAB[itarg]
    N = A - Z
    eta = kf / 938.5
    ep = einc - w
    if qang >= 0 or qang != qang:
        q = qang
    else:
        th0 = abs(qang) * PI / 180
        q = math.sqrt((einc * einc + ep * ep) - math.cos(th0) * (ep * 2 * einc))
    th = math.acos((einc * einc + ep * ep - q * q) / (ep * 2 * einc))
    r = (w * w - q * q) / (q * q)
    vL = r * r
    t2 = math.tan(th / 2)
    vT = t2 * t2 - r / 2
    s2 = math.sin(th / 2)
    mott = math.cos(th / 2) * ALPHA * 0.5 / einc / (s2 * s2)
    sigM = mott * mott
    xi = math.sqrt(eta * eta + 1) - 1
    tau = -0.25 * (w * w - q * q) / (M * M)
    kap = 0.5 * q / M
    lam = 0.5 * w / M
    psi = psi_of(lam, tau, kap, xi)
    wp = w - es
    psip = psi_of(0.5 * wp / M, -0.25 * (wp * wp - q * q) / (M * M), kap, xi)
    gep, gmp, gen, gmn = model(8, q / HBARC, w / HBARC)
    SE = Z * (gep * gep) + N * (gen * gen)
    SM = Z * (gmp * gmp) + N * (gmn * gmn)
    W2 = (tau * SM + SE) * (1 / (1 + tau))
    D = xi * (1 - psi * psi) * (math.sqrt((1 + tau) * tau) / kap
                                + (1 - psi * psi) * xi * 0.3333333333333333 * tau / (kap * kap))
    d = 1 + 0.5 * (psi * psi + 1) * xi
    RT = 0.5 * (D * W2 + 2 * tau * SM) / kap / d
    RL = 0.5 * (kap * kap / tau) * (SE + D * W2) / kap / d
    S = sigM * (vL * RL + vT * RT)
    # Fit constants as their single-precision values widened to double.
    e = psip - -0.30140000581741333
    fs = 1.5576000213623047 / (1 + 2.965284009853363 * (e * e)) / (1 + math.exp(-2.4291000366210938 * psip))
    if fs < 1e-80:
        fs = 0.0
    sigma = fs * S * 38939.129622644046 / kf / 1.0000000116860974e-07
    return dict(w=w / 1000, sigma=1000 * sigma, psip=psip, f=fs, q=q, theta=th * 180 / PI,
                RL=RL, RT=RT)


def e13_5(x):
    """Field E13.5: 0.ddddd, E, sign, two exponent digits, right-justified."""
    if x == 0:
        return '%13s' % '0.00000E+00'
    m, ex = ('%.4E' % abs(x)).split('E')
    s = '%.5f' % (float(m) / 10)  # one digit before the point becomes 0.ddddd
    return '%13s' % ('%s%sE%+03d' % ('-' if x < 0 else '', s, int(ex) + 1))


def data_line(p):
    return '%7.3f%s' % (p['w'], ''.join(e13_5(p[k]) for k in ('sigma', 'psip', 'f', 'q', 'theta')))


# Cases whose data lines the evaluation reproduces: one point on carbon and
# one on iron, a descending scan and the carbon scan across the peak.
CASES = ('carbon_point', 'iron_point', 'descending_scan', 'carbon_scan')


def check():
    """Evaluates the deck of every case of CASES (ITARG; EINC, QANG; WMIN,
    WMAX, WSTEP) at the scan points w = WMIN, WMIN + WSTEP, ... and compares
    the lines with the data lines (below the column header) of its expected
    standard output."""
    cases = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'cases')
    ok = True
    for name in CASES:
        deck = open(os.path.join(cases, name, 'input', 'pelmora.in')).read().split('\n')
        itarg = int(deck[0].split()[0])
        einc, qang = (float(x) for x in deck[1].split()[:2])
        wmin, wmax, wstep = (float(x) for x in deck[2].split()[:3])
        mine = []
        w = wmin
        for _ in range(int(((wmax - wmin) + wstep) / wstep)):
            mine.append(data_line(point(itarg, einc, qang, w)))
            w = w + wstep
        out = open(os.path.join(cases, name, 'expected', 'stdout')).read().split('\n')[:-1]
        head = [i for i, line in enumerate(out) if line.startswith(' # w(GeV)')]
        have = out[head[-1] + 1:] if head else []
        if mine == have:
            print('%-16s %d data lines reproduced' % (name, len(mine)))
            continue
        ok = False
        print('%-16s DIFFERS (%d lines against %d)' % (name, len(mine), len(have)))
        for a, b in zip(mine, have):
            if a != b:
                print('  reference %r\n  expected  %r' % (a, b))
                break
    return ok


if __name__ == '__main__':
    if sys.argv[1:] == ['--check']:
        sys.exit(0 if check() else 1)
    # 56Fe at 1200 MeV: 30 degrees near the quasi-elastic peak, and a fixed
    # q = 500 MeV below it.
    for itarg, einc, qang, w in [(4, 1200, -30, 200), (4, 1200, 500, 100)]:
        p = point(itarg, einc, qang, w)
        print('    {%d, %g, %g, %g, %s},' % (itarg, einc, qang, w, ', '.join(
            '%.17g' % p[k] for k in ('q', 'theta', 'psip', 'f', 'sigma', 'RL', 'RT'))))
        print('    line: ' + data_line(p))
