"""Reading the documentation the way a user does: the command of an example
README, its table of headline figures, and the columns of a program's table.
Shared by the documentation tests of this folder."""
import os
import re
import shutil
import subprocess


def section(text, heading):
    """The lines of the markdown section `## heading` (up to the next ## heading)."""
    out, inside = [], False
    for line in text.splitlines():
        if line.startswith("## "):
            inside = line[3:].strip().lower() == heading.lower()
            continue
        if inside:
            out.append(line)
    return out


def fenced(lines):
    """The first fenced code block among lines, as a list of lines."""
    block, inside = [], False
    for line in lines:
        if line.startswith("```"):
            if inside:
                return block
            inside = True
            continue
        if inside:
            block.append(line)
    raise ValueError("no fenced code block")


def table(lines, first_head):
    """Rows (lists of cells, backticks removed) of the markdown table whose
    header's first cell is first_head."""
    rows, inside = [], False
    for line in lines:
        s = line.strip()
        if not s.startswith("|"):
            if inside:
                break
            continue
        cells = [c.strip().replace("`", "") for c in s.strip("|").split("|")]
        if not inside:
            inside = cells[0].lower() == first_head.lower()
            continue
        if set(cells[0]) <= set("-:"):
            continue
        rows.append(cells)
    return rows


def number(text):
    return float(text.replace("\u2212", "-"))


def tolerance(text):
    """Half a unit of the last digit written: 0.79187E+04 -> 0.05, 61.95 -> 0.005."""
    m = re.fullmatch(r"[-+\u2212]?\d*\.?(\d*)(?:[eE]([-+]?\d+))?", text.strip())
    if not m:
        raise ValueError("not a figure: " + text)
    decimals = len(m.group(1))
    exponent = int(m.group(2) or 0)
    return 0.5 * 10.0 ** (exponent - decimals) * (1 + 1e-9)


def is_number(field):
    try:
        float(field)
        return True
    except ValueError:
        return False


def locate(path, where, column):
    """The field `column` (1-based, blank-separated) of the line that `where`
    names: "line N" (the N-th line of the file) or "largest column K" (the data
    row, all of whose fields are numbers, with the largest value in column K)."""
    with open(path) as f:
        lines = f.read().splitlines()
    m = re.fullmatch(r"line (\d+)", where)
    if m:
        return lines[int(m.group(1)) - 1].split()[column - 1]
    m = re.fullmatch(r"largest column (\d+)", where)
    if not m:
        raise ValueError("unknown location: " + where)
    k = int(m.group(1))
    rows = [l.split() for l in lines]
    rows = [r for r in rows if r and all(is_number(x) for x in r) and len(r) >= max(k, column)]
    best = max(rows, key=lambda r: float(r[k - 1]))
    return best[column - 1]


def run_example(folder, scratch, programs):
    """Copies an example folder to scratch and runs the command of its README
    there, with the programs under test first on PATH. Returns the run folder."""
    with open(os.path.join(folder, "README.md")) as f:
        readme = f.read()
    command = fenced(section(readme, "Run"))[0]
    dest = os.path.join(scratch, os.path.basename(os.path.normpath(folder)))
    shutil.rmtree(dest, ignore_errors=True)
    shutil.copytree(folder, dest)
    env = dict(os.environ)
    env["PATH"] = os.pathsep.join(sorted({os.path.dirname(os.path.abspath(p)) for p in programs})) + os.pathsep + env["PATH"]
    done = subprocess.run(["bash", "-c", command], cwd=dest, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise RuntimeError("%s: '%s' ended with status %d\n%s" % (folder, command, done.returncode, done.stderr))
    return dest
