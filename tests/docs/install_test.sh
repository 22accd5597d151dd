#!/usr/bin/env bash
# The install sequence of the README, run as a new user would: in a fresh copy
# of the source tree (no build folder), into a scratch prefix. Then the
# installed tovan runs an installed example deck in a folder of its own and
# must give the same sigma.out as the tovan under test; the installed
# references must be there.
#
# usage: install_test.sh SOURCE_DIR SCRATCH_DIR TOVAN_UNDER_TEST
set -eu
top=$1; scratch=$2; tovan=$3
mkdir -p "$scratch"
work=$(mktemp -d "$scratch/install.XXXXXX")
mkdir "$work/src" "$work/run" "$work/ref"

# The commands: the fenced block of the README's "## Install" section.
awk '/^## /{ inside = ($0 == "## Install") } inside && /^```/{ n++; next } inside && n == 1' \
  "$top/README.md" >"$work/install.sh"
grep -q 'cmake --install' "$work/install.sh" || { echo "FAIL: no install commands in README.md"; exit 1; }

tar -C "$top" --exclude='./build*' --exclude=./example-output --exclude=./.git -cf - . | tar -C "$work/src" -xf -
export PREFIX="$work/prefix"
(cd "$work/src" && bash -e "$work/install.sh") >"$work/install.log" 2>&1 || {
  echo "FAIL: the README install sequence failed:"; cat "$work/install.sh"; tail -20 "$work/install.log"; exit 1; }

fail=0
for f in bin/tovan bin/tovan-earlier bin/dravo bin/pelmora \
         share/doc/quasielastic/README.md share/doc/quasielastic/docs/tovan.md \
         share/doc/quasielastic/docs/dravo.md share/doc/quasielastic/docs/pelmora.md \
         share/doc/quasielastic/examples/tovan/electron-c12/zeb.in \
         share/doc/quasielastic/examples/tovan/electron-c12/README.md; do
  [ -e "$PREFIX/$f" ] || { echo "FAIL: not installed: $f"; fail=1; }
done

deck="$PREFIX/share/doc/quasielastic/examples/tovan/electron-c12/zeb.in"
cp "$deck" "$work/run/" && cp "$deck" "$work/ref/"
(cd "$work/run" && "$PREFIX/bin/tovan" >screen.txt) || { echo "FAIL: installed tovan ended with status $?"; fail=1; }
(cd "$work/ref" && "$tovan" >screen.txt)
cmp "$work/run/sigma.out" "$work/ref/sigma.out" || { echo "FAIL: installed tovan gives another sigma.out"; fail=1; }
[ $fail -eq 0 ] && echo "installed by the README sequence into $PREFIX; the installed tovan ran an example"
exit $fail
