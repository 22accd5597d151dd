#!/usr/bin/env bash
# A first (title) line of 200 MB under an address-space limit 64 MB above what
# a normal run needs: the whole-line reader keeps the 60 bytes of the title and
# skips the rest as it reads, so the run must end exactly as with the line cut
# to its first 60 bytes (same status, streams and files), not die of memory.
# Skipped (status 77) when no limit up to 1 GB lets a normal run start (as
# under the address sanitizer).
#
#   long_title_line.sh tovan
. "$(dirname "$0")/lib.sh"
prog=$(abs "$1")
deck=$examples/tovan/electron-c12/zeb.in

# The address space a normal run needs, to within a factor of two.
need=
for mb in 4 8 16 32 64 128 256 512 1024; do
  fresh "$work/probe" "$deck" zeb.in
  if (cd "$work/probe" && ulimit -v $((mb * 1024)) && exec "$prog" >/dev/null 2>&1 </dev/null); then
    need=$mb
    break
  fi
done
[ -n "$need" ] || { echo "SKIP: no address-space limit up to 1 GB lets a normal run start"; exit 77; }
limit=$((need + 64))
echo "a normal run starts within $need MB; limit $limit MB"

title=$(head -n 1 "$deck")
long=$work/long.in
{ printf '%s' "$title"; head -c 200000000 /dev/zero | tr '\0' x; echo; tail -n +2 "$deck"; } >"$long"
cut=$work/cut.in
{ head -c 60 "$long"; echo; tail -n +2 "$deck"; } >"$cut"

for run in long cut; do
  dir=$work/$run
  fresh "$dir" "${!run}" zeb.in
  { (cd "$dir" && ulimit -v $((limit * 1024)) && exec "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
  echo $? >"$dir/status"
done
expect_line "60-byte title" "$work/cut/status" 1 0
rm "$work/long/zeb.in" "$work/cut/zeb.in"
for f in "$work/cut"/*; do
  expect_same "200 MB title" "$work/long/$(basename "$f")" "$f" "the run with the title cut to 60 bytes"
done
[ "$(ls "$work/long")" = "$(ls "$work/cut")" ] || bad "200 MB title: the runs leave different files"
sed 's/^/  200 MB title run, stderr: /' "$work/long/stderr"
finish
