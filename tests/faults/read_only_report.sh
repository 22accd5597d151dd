#!/usr/bin/env bash
# An existing report file that the user may not write (mode 444): the open of
# that report is the fatal "open: Permission denied", before the scan runs,
# and the file is left as it was. Run as an unprivileged user: as root the
# program runs under the user and group 65534 (setpriv); the test is skipped
# (status 77) when read-only files cannot be enforced that way.
#
#   read_only_report.sh tovan
. "$(dirname "$0")/lib.sh"
prog=$(abs "$1")

dir=$work/run
fresh "$dir" "$examples/tovan/electron-c12/zeb.in" zeb.in
: >"$dir/sigma.out"
chmod 444 "$dir/sigma.out"
as_user=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIP: running as root without setpriv"; exit 77; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # The user gets the working folder and its own copy of the program (the
  # build tree may be closed to it).
  cp "$prog" "$dir/prog"
  prog=$dir/prog
  chmod 755 "$work"
  chown 65534:65534 "$dir"
fi
if ! "${as_user[@]}" sh -c 'cd "$1" && true >probe && rm probe' sh "$dir" 2>/dev/null; then
  echo "SKIP: the unprivileged user cannot work in $dir"
  exit 77
fi
if "${as_user[@]}" sh -c 'cd "$1" && true >>sigma.out' sh "$dir" 2>/dev/null; then
  echo "SKIP: this user may write a file of mode 444"
  exit 77
fi

{ (cd "$dir" && exec "${as_user[@]}" "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
expect_status "read-only sigma.out" $? 134
expect_text "read-only sigma.out" "$dir/stderr" "open: Permission denied
apparent state: unit 40 named sigma.out
last format: list io
lately writing sequential formatted external IO"
[ -s "$dir/stdout" ] && bad "read-only sigma.out: the run went on to write its banner"
[ -s "$dir/sigma.out" ] && bad "read-only sigma.out: the file was written"
finish
