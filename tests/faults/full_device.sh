#!/usr/bin/env bash
# Standard output on a full device (/dev/full): every program must end through
# the fatal end of a write failure on channel 6, not with status 0 after losing
# all of its screen output.
#
#   full_device.sh tovan dravo pelmora
. "$(dirname "$0")/lib.sh"
tovan=$(abs "$1") dravo=$(abs "$2") pelmora=$(abs "$3")

# program, deck, deck name
cases=(
  "$pelmora $examples/pelmora/pelmora.in pelmora.in"
  "$tovan $examples/tovan/electron-c12/zeb.in zeb.in"
  "$dravo $examples/dravo/noexchange/dravo.in dravo.in"
)
for c in "${cases[@]}"; do
  read -r prog deck name <<<"$c"
  what=$(basename "$prog")
  dir=$work/$what
  fresh "$dir" "$deck" "$name"
  { (cd "$dir" && exec "$prog" >/dev/full 2>"$dir/stderr" </dev/null); } 2>/dev/null
  expect_status "$what" $? 134
  expect_line "$what" "$dir/stderr" 1 "write: No space left on device"
  expect_line "$what" "$dir/stderr" 2 "apparent state: unit 6 (unnamed)"
done
finish
