"""Every deck item of every program, as the program's deck reader names it,
appears (in backticks) in that program's reference under docs/. Items that no
computation uses (R<record>_<item> in the sources) are described by position
and are not looked for.

usage: names_test.py SOURCE_DIR
"""
import os
import re
import sys


def struct_members(source, struct):
    """Member names of `struct <struct> { ... };` in a header."""
    text = open(source).read()
    body = re.search(r"struct %s \{(.*?)\n\};" % struct, text, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    while True:  # drop initialisers: (...) and {...}
        stripped = re.sub(r"\([^()]*\)|\{[^{}]*\}", "", body)
        if stripped == body:
            break
        body = stripped
    body = re.sub(r"=[^,;]*", "=", body)
    return set(re.findall(r"\b([A-Za-z_]\w*)\s*(?:\[\d+\])?\s*(?==|,|;)", body))


def deck_names(top):
    skeleton = struct_members(os.path.join(top, "common", "deck.h"), "DeckNames")
    tovan = struct_members(os.path.join(top, "tovan", "deck.h"), "Deck") | skeleton
    dravo = struct_members(os.path.join(top, "dravo", "deck.h"), "Deck") | skeleton
    # items read straight into the shared blocks (AXMASS, DEFLUX)
    dravo |= set(re.findall(r"double&\s+(\w+)\s*=", open(os.path.join(top, "dravo", "deck.cpp")).read()))
    pelmora = struct_members(os.path.join(top, "pelmora", "program.h"), "Deck")
    unused = re.compile(r"R\d+_\d+$")
    keep = lambda names: {n for n in names if not unused.match(n) and n not in ("names", "RPIV")}
    return {"tovan": keep(tovan), "dravo": keep(dravo), "pelmora": keep(pelmora)}


def main():
    top = sys.argv[1]
    missing = []
    names = deck_names(top)
    for prog, items in sorted(names.items()):
        doc = open(os.path.join(top, "docs", prog + ".md")).read()
        for item in sorted(items):
            if "`%s`" % item not in doc:
                missing.append("docs/%s.md does not name `%s`" % (prog, item))
    for m in missing:
        print("FAIL:", m)
    print("; ".join("%s: %d items" % (p, len(n)) for p, n in sorted(names.items())))
    return 1 if missing or not all(names.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
