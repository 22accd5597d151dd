#!/usr/bin/env python3
"""Compares the independent evaluation with the expected files of dravo's
end-to-end cases: the data lines of "musigx.out", the whole of "integx.out",
"fort.36" and the " res=" and " ILOOP=" lines of standard output.

  python3 check.py [--lib PATH/libexchref.so] [CASE_DIR ...]
                                     (default: every noexch_* and exch_* case)

A case whose deck has NPK != 0 and an exchange switch on needs libexchref.so
(README.md)."""
import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import deckparse  # noqa: E402
import exchange  # noqa: E402
import fmtref  # noqa: E402
import loops_ref  # noqa: E402


def lines(path):
    if not os.path.exists(path):
        return None
    return open(path).read().split('\n')[:-1]


def check(case):
    d = deckparse.parse(os.path.join(case, 'input', 'dravo.in'))
    exch = None
    if d['NPK'] != 0 and (d['ICONTA'] != 0 or d['ICONTB'] != 0):
        exch = exchange.exchange_current
    r = loops_ref.run(d, exch=exch)
    exp = os.path.join(case, 'expected')
    bad = []

    mus = [fmtref.musig(row) for row in r['musigx']]
    have = [ln for ln in lines(os.path.join(exp, 'musigx.out')) if not ln.startswith(' #') and ln != '']
    if mus != have:
        bad.append(('musigx.out', mus, have))

    integ = [fmtref.integx([r['ENU'], r['sigS'] / 1000, r['sigT'] / 1000, 1.0, (1.0 * r['sigS']) / 1000,
                            (1.0 * r['sigT']) / 1000]),
             '',
             fmtref.record('folded total cross-section', r['FS'], ' 10-39 cm^2'),
             fmtref.record('folded total cross-section', r['FT'], ' 10-39 cm^2')]
    if integ != lines(os.path.join(exp, 'integx.out')):
        bad.append(('integx.out', integ, lines(os.path.join(exp, 'integx.out'))))

    w36 = [fmtref.record(*w) for w in r['w36']]
    have36 = lines(os.path.join(exp, 'fort.36'))
    if (w36 or have36 is not None) and w36 != (have36 or []):
        bad.append(('fort.36', w36, have36))

    out = [fmtref.record('res=', r['ENU'], r['sigS'], r['sigT']), fmtref.record(' ILOOP=', r['ILOOP'])]
    if out != lines(os.path.join(exp, 'stdout'))[-2:]:
        bad.append(('stdout', out, lines(os.path.join(exp, 'stdout'))[-2:]))

    name = os.path.basename(case.rstrip('/'))
    if not bad:
        print('%-28s matches: %d musigx.out lines, integx.out, %d fort.36 lines, res= and ILOOP= (%s)'
              % (name, len(mus), len(w36), 'with exchange terms' if exch else 'no exchange current'))
        return True
    for f, mine, theirs in bad:
        print('%s: %s differs' % (name, f))
        for i, (a, b) in enumerate(zip(mine, theirs or [])):
            if a != b:
                print('   line %d\n    reference %r\n    expected  %r' % (i + 1, a, b))
                break
        if len(mine) != len(theirs or []):
            print('   %d lines against %d' % (len(mine), len(theirs or [])))
    return False


def main(argv):
    if argv[:1] == ['--lib']:
        exchange.load(argv[1])
        argv = argv[2:]
    cases = argv or sorted(glob.glob(os.path.join(HERE, '..', 'cases', 'noexch_*')) +
                           glob.glob(os.path.join(HERE, '..', 'cases', 'exch_*')))
    cases = [c for c in cases if os.path.isdir(c)]
    ok = all([check(c) for c in cases])
    print('all %d cases reproduced' % len(cases) if ok else 'MISMATCH')
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
