#!/usr/bin/env python3
"""Checks tovan's end-to-end cases against the independent evaluation.

For each case below, reads the deck of input/zeb.in, evaluates it with
evaluator.py and compares, byte for byte, every report file and the screen
output with the case's expected files: "inclus.out", "proton.out",
"neutron.out", "sigma.out", "formf.out", "sigcc1.out" and "stdout"; a file the
run opens but never writes ("0int.out", and "proton.out" when no energy
transfer is processed) must keep what input/ held (empty when input/ has no
such file); "status" must be 0 and "stderr" empty.  The deck echo "zeb.out"
is not evaluated here (the deck_* cases check it).

Run from anywhere:
    python3 tests/tovan/reference/check_cases.py           check the cases
    python3 tests/tovan/reference/check_cases.py --write C write expected/ of
                                                           case C (not zeb.out)
    python3 tests/tovan/reference/check_cases.py --values  print the exact
                                    reference values used by the unit tests

The decks read here hold every value record on one line, blank-separated.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from evaluator import run, ffactor, fdiv  # noqa: E402

ROOT = os.path.dirname(HERE)  # tests/tovan

# (folder under tests/tovan, earlier form)
CASES = [
    ('cases/electron_c12_angle', False),
    ('cases/neutrino_c12_angle', False),
    ('cases/antineutrino_proton_target', False),
    ('cases/neutrino_fixed_q_debug', False),
    ('cases/empty_scan_keeps_files', False),
    ('cases/lower_limit_clamped_to_mass', False),
    ('earlier-cases/electron_empty_grid_snu0', True),
]
UNWRITTEN = ('0int.out', 'proton.out')


def read_deck(path, earlier):
    L = open(path).read().split('\n')
    r6 = [float(x) for x in L[5].split()]
    r8 = L[7].split()
    r10 = [float(x) for x in L[9].split()]
    r12 = [float(x) for x in L[11].split()]
    r17 = L[16].split()
    r29 = L[28].split()
    return dict(ZNUC=r6[0], ANUC=r6[1], FACMIN=(0.0 if earlier else r6[4]),
                IFF=int(r8[4]), IFLAG=int(r8[5]), INUC=int(r8[6]), SNU=float(r8[7]),
                WMIN=r10[0], WMAX=r10[1], WSTEP=r10[2], QANG=r10[3], PFERMI=r10[4], EPB=r10[5],
                EINC=r12[0], ESHIFT=r12[1], NEF=int(r17[2]), IDEBUG=int(r17[5]),
                ICC=int(r29[2]), MUS=float(r29[4]), GAS=float(r29[5]))


def expected_files(case, earlier):
    """Name -> content of every expected file that the evaluation fixes."""
    d = os.path.join(ROOT, case)
    out = run(read_deck(os.path.join(d, 'input', 'zeb.in'), earlier), earlier)
    files = {}
    for name, lines in out.items():
        if name == 'proton.out' and not lines:
            continue  # never written: handled below
        files[name] = ''.join(l + '\n' for l in lines)
    for name in UNWRITTEN:
        if name not in files:
            old = os.path.join(d, 'input', name)
            files[name] = open(old).read() if os.path.exists(old) else ''
    files['status'] = '0\n'
    files['stderr'] = ''
    return files


def check():
    ok = True
    for case, earlier in CASES:
        bad = []
        for name, want in expected_files(case, earlier).items():
            path = os.path.join(ROOT, case, 'expected', name)
            if not os.path.exists(path) or open(path).read() != want:
                bad.append(name)
        print(case, 'OK' if not bad else 'DIFFERS: ' + ' '.join(sorted(bad)))
        ok = ok and not bad
    return ok


def write(case):
    earlier = dict(CASES)[case]
    d = os.path.join(ROOT, case, 'expected')
    os.makedirs(d, exist_ok=True)
    for name, text in expected_files(case, earlier).items():
        with open(os.path.join(d, name), 'w') as f:
            f.write(text)


def values():
    """Exact doubles pinned by the unit tests (repr gives the shortest
    decimal that reads back as the same double)."""
    for case, omega in (('cases/electron_c12_angle', 150.0), ('cases/neutrino_c12_angle', 90.0)):
        D = read_deck(os.path.join(ROOT, case, 'input', 'zeb.in'), False)
        D['WMIN'] = D['WMAX'] = omega
        D['WSTEP'] = 1.0
        trace = []
        run(D, False, trace)
        t = trace[0]
        print(case, 'at w =', omega)
        for k in ('q', 'q2', 'theta', 'Emin', 'Emax', 'h', 'QNU2', 'vL', 'vT', 'vTp', 'sigM'):
            print('  %-6s %r' % (k, t[k]))
        print('  N %d points %d' % (t['N'], t['points']))
        print('  proton', ', '.join(repr(x) for x in t['proton']))
        print('  total ', ', '.join(repr(x) for x in t['total']))
        print('  sigma ', repr(t['sigma']))
        print('  fourth point of the proton pass:')
        for k, v in t['point4'].items():
            print('    %-6s %r' % (k, v))
    # Lower end clamped to the mass (scan_test.cpp): the deck of the case
    # lower_limit_clamped_to_mass.
    D = read_deck(os.path.join(ROOT, 'cases/lower_limit_clamped_to_mass/input/zeb.in'), False)
    trace = []
    run(D, False, trace)
    print('lower_limit_clamped_to_mass: w, E_min, raised E_max, points')
    for t in trace:
        if t['omega'] in (0.0, 150.0, 300.0, 500.0):
            print('  %r %r %r %d' % (t['omega'], t['Emin'], t['Emax'], t['points']))
    # Angle at a fixed q of 500 MeV, 1000 MeV, w = 150 MeV (scan_test.cpp).
    D.update(EINC=1000.0, QANG=500.0, WMIN=150.0, WMAX=150.0, WSTEP=1.0, ESHIFT=20.0, FACMIN=1.0)
    trace = []
    run(D, False, trace)
    print('theta at q = 500 MeV, E = 1000 MeV, w = 150 MeV:', repr(trace[0]['theta']))
    print('ffactor at QNU2 = -1 (IDIP 1, MUS = GAS = 0): F1, F2, G1, FCOUP')
    for INUC in (1, 2):
        for IFLAG in (0, 1):
            print('  INUC %d IFLAG %d:' % (INUC, IFLAG),
                  ', '.join(repr(x) for x in ffactor(1, INUC, IFLAG, -1.0, 0.0, 0.0)))
    print('  FCOUP at QNU2 = -3 (electromagnetic): %r' % ffactor(1, 1, 0, -3.0, 0.0, 0.0)[3])
    # The neutron's Galster electric form factor by itself.
    for QNU2 in (-1.0, -4.0):
        Q2 = -(QNU2 * 197.3 * 197.3)
        tD = fdiv(Q2, 705600.0) + 1
        GD = fdiv(fdiv(1, tD), tD)
        tau = fdiv(fdiv(Q2 * 0.25, 939.0), 939.0)
        GE = -(fdiv(-1.91304 * tau, tau * 5.599999904632568 + 1) * GD)
        F1, F2, _, _ = ffactor(1, 2, 0, QNU2, 0.0, 0.0)
        print('neutron at QNU2 = %r: G_E %r, F1 %r, F2 %r' % (QNU2, GE, F1, F2))


if __name__ == '__main__':
    if len(sys.argv) > 1 and sys.argv[1] == '--write':
        write(sys.argv[2])
    elif len(sys.argv) > 1 and sys.argv[1] == '--values':
        values()
    else:
        sys.exit(0 if check() else 1)
