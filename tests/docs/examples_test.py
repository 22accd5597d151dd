"""Every example folder: its README's command runs, and the headline figures
it states are those of the run (the figures are read from the README, not
repeated here). Also the coupling table of docs/dravo.md: its two standard
settings are what the named decks hold, their totals are those of runs, and
the neutrino total is about three times the antineutrino one. And the four
dravo exchange examples differ only in NPK, ICONTA and ICONTB.

usage: examples_test.py SOURCE_DIR SCRATCH_DIR PROGRAM...
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doctables as dt

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def figure_ok(run_dir, file, where, column, written):
    got = dt.locate(os.path.join(run_dir, file), where, column)
    return abs(dt.number(got) - dt.number(written)) <= dt.tolerance(written), got


def example_folders(top):
    for prog in ("tovan", "dravo", "pelmora"):
        base = os.path.join(top, "examples", prog)
        for root, dirs, files in os.walk(base):
            dirs.sort()
            if any(f in files for f in ("zeb.in", "dravo.in", "pelmora.in")):
                yield root


def check_examples(top, scratch, programs):
    runs = {}
    for folder in example_folders(top):
        rel = os.path.relpath(folder, top)
        readme = os.path.join(folder, "README.md")
        if not os.path.exists(readme):
            check(False, rel + ": no README.md")
            continue
        run_dir = dt.run_example(folder, os.path.join(scratch, os.path.dirname(rel)), programs)
        runs[rel] = run_dir
        rows = dt.table(dt.section(open(readme).read(), "Headline figures"), "file")
        check(rows, rel + ": README has no headline figures")
        for file, where, column, value, meaning in rows:
            ok, got = figure_ok(run_dir, file, where, int(column), value)
            check(ok, "%s: %s (%s, %s, column %s): README says %s, the run gives %s"
                  % (rel, meaning, file, where, column, value, got))
    return runs


def deck_records(path):
    """A dravo example deck with one record per line: record n is line n."""
    lines = open(path).read().splitlines()
    if len(lines) != 37:
        raise ValueError(path + ": expected 37 lines, one per record")
    return lines


def check_coupling_table(top, runs):
    doc = open(os.path.join(top, "docs", "dravo.md")).read()
    rows = dt.table(doc.splitlines(), "setting")
    check(len(rows) == 2, "docs/dravo.md: the coupling table should have two settings")
    totals = []
    for setting, deck, inuc, snu, couplings, total in rows:
        rec = deck_records(os.path.join(top, deck, "dravo.in"))
        r8 = rec[7].split()
        check(int(r8[6]) == int(inuc) and dt.number(r8[7]) == dt.number(snu),
              "%s: the deck holds INUC %s, SNU %s; the table says %s, %s" % (deck, r8[6], r8[7], inuc, snu))
        want = [dt.number(x) for x in couplings.split()]
        for n, name in ((31, "CPLT"), (35, "CPLS")):
            have = [float(x) for x in rec[n - 1].split()[:6]]
            check(have == want, "%s: %s is %s, the table says %s" % (deck, name, have, want))
        ok, got = figure_ok(runs[deck], "integx.out", "line 1", 2, total)
        check(ok, "%s: %s total, table %s, run %s" % (deck, setting, total, got))
        totals.append(float(got))
    if len(totals) == 2:
        ratio = totals[0] / totals[1]
        check(2.5 < ratio < 3.5, "neutrino/antineutrino total ratio %.3f is not about 3" % ratio)


def check_exchange_decks(top):
    value_records = (6, 8, 10, 12, 17, 29, 31, 33, 35, 37)
    decks = {n: deck_records(os.path.join(top, "examples", "dravo", n, "dravo.in"))
             for n in ("noexchange", "term-a", "term-b", "both")}
    ref = decks["noexchange"]
    for name, rec in decks.items():
        for n in value_records:
            a, b = ref[n - 1].split(), rec[n - 1].split()
            if n == 17:  # NPK, ICONTA, ICONTB are items 7 to 9
                a, b = a[:6], b[:6]
            check(a == b, "examples/dravo/%s: record %d differs from noexchange" % (name, n))
    switches = {n: tuple(int(x) for x in rec[16].split()[7:9]) for n, rec in decks.items()}
    check(switches == {"noexchange": (0, 0), "term-a": (1, 0), "term-b": (0, 1), "both": (1, 1)},
          "exchange switches of the dravo examples: %s" % switches)


def main():
    top, scratch, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(scratch, exist_ok=True)
    scratch = tempfile.mkdtemp(dir=scratch)
    runs = check_examples(top, scratch, programs)
    check_coupling_table(top, runs)
    check_exchange_decks(top)
    for f in failures:
        print("FAIL:", f)
    print("%d example folders run, %d failures" % (len(runs), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
