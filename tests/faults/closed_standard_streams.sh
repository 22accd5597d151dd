#!/usr/bin/env bash
# tovan started with standard output or standard error closed: the deck must
# not take the place of the closed stream (it stays byte for byte as it was),
# nor may the echo file; output for a standard stream closed at the start is a
# write failure.
#
#   closed_standard_streams.sh tovan
. "$(dirname "$0")/lib.sh"
prog=$(abs "$1")

good=$examples/tovan/electron-c12/zeb.in
# The deck cut inside its first value record: the fatal end writes its
# diagnostic on standard error.
broken=$work/broken.in
{ head -n 5 "$good"; printf '6.0  12.0\n'; } >"$broken"

# Reference runs with all three streams open.
for deck in good broken; do
  fresh "$work/$deck-open" "${!deck}" zeb.in
  { (cd "$work/$deck-open" && exec "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
done

dir=$work/stdout-closed
fresh "$dir" "$good" zeb.in
{ (cd "$dir" && exec "$prog" >&- 2>stderr </dev/null); } 2>/dev/null
expect_status "stdout closed" $? 134
cmp -s "$dir/zeb.in" "$good" || bad "stdout closed: the deck was written"
expect_line "stdout closed" "$dir/stderr" 1 "write: Bad file descriptor"
expect_line "stdout closed" "$dir/stderr" 2 "apparent state: unit 6 (unnamed)"
cmp -s "$dir/zeb.out" "$work/good-open/zeb.out" || bad "stdout closed: zeb.out differs from the run with stdout open"

dir=$work/stderr-closed
fresh "$dir" "$broken" zeb.in
{ (cd "$dir" && exec "$prog" >stdout 2>&- </dev/null); } 2>/dev/null
expect_status "stderr closed" $? 134
cmp -s "$dir/zeb.in" "$broken" || bad "stderr closed: the deck was written"
for f in stdout zeb.out; do
  cmp -s "$dir/$f" "$work/broken-open/$f" || bad "stderr closed: $f differs from the run with stderr open"
done
finish
