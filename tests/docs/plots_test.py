"""The plotting one-liners of docs/<program>.md run as written, on the output
of an example run: every line of a code block that starts with "gnuplot " or
"python3 -c" is run in the run folder that holds the files it names, with
gnuplot on its text terminal and python3 the system one (which has numpy). A
one-liner passes when it ends with status 0 and writes nothing on standard
error (gnuplot's warnings, such as a data file without valid points, go
there).

usage: plots_test.py SOURCE_DIR SCRATCH_DIR PROGRAM...
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doctables as dt

# The example runs whose folders the one-liners of each reference read.
EXAMPLES = {
    "tovan": ["examples/tovan/electron-c12"],
    "dravo": ["examples/dravo/noexchange"],
    "pelmora": ["examples/pelmora"],
}


def one_liners(doc):
    out, fence = [], False
    for line in doc.splitlines():
        if line.startswith("```"):
            fence = not fence
        s = line.strip()
        if (fence or line.startswith("    ")) and (s.startswith("gnuplot ") or s.startswith("python3 -c")):
            out.append(s)
    return out


def main():
    top, scratch, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(scratch, exist_ok=True)
    scratch = tempfile.mkdtemp(dir=scratch)
    shim = os.path.join(scratch, "bin")
    os.makedirs(shim)
    os.symlink("/usr/bin/python3", os.path.join(shim, "python3"))
    env = dict(os.environ, GNUTERM="dumb", PATH=shim + os.pathsep + os.environ["PATH"])
    failures, count = [], 0
    for prog, folders in sorted(EXAMPLES.items()):
        runs = [dt.run_example(os.path.join(top, f), os.path.join(scratch, prog), programs) for f in folders]
        doc = open(os.path.join(top, "docs", prog + ".md")).read()
        lines = one_liners(doc)
        if not any(l.startswith("gnuplot") for l in lines) or not any(l.startswith("python3") for l in lines):
            failures.append("docs/%s.md: no gnuplot or no python3 one-liner" % prog)
        for line in lines:
            files = set(re.findall(r"'([\w.]+\.(?:out|txt|\d+))'", line))
            where = [r for r in runs if all(os.path.exists(os.path.join(r, f)) for f in files)]
            if not where:
                failures.append("docs/%s.md: no example run has %s for: %s" % (prog, sorted(files), line))
                continue
            done = subprocess.run(["bash", "-c", line], cwd=where[0], env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            count += 1
            if done.returncode != 0 or done.stderr.strip() or not done.stdout.strip():
                failures.append("docs/%s.md: status %d, stderr %r: %s"
                                % (prog, done.returncode, done.stderr.strip()[-300:], line))
    for f in failures:
        print("FAIL:", f)
    print("%d one-liners run, %d failures" % (count, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
