#!/usr/bin/env bash
# Runs one end-to-end case: copies the case's input/ into a fresh temporary
# working directory, runs the program there with no arguments and no standard
# input, and compares every file of expected/ byte for byte ("stdout",
# "stderr" and "status" stand for the process's own streams and exit status).
set -u
prog=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -d "$case_dir/input" ]; then
  cp -a "$case_dir/input/." "$work/"
fi
out=$(mktemp -d)
trap 'rm -rf "$work" "$out"' EXIT
{ ( cd "$work" && exec "$prog" >"$out/stdout" 2>"$out/stderr" </dev/null ); } 2>/dev/null
echo $? >"$out/status"
fail=0
for f in "$case_dir"/expected/* ; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  case $name in
    stdout|stderr|status) got="$out/$name" ;;
    *) got="$work/$name" ;;
  esac
  if [ ! -e "$got" ]; then
    echo "missing output file: $name"; fail=1; continue
  fi
  if ! cmp -s "$f" "$got"; then
    echo "differs: $name"; diff "$f" "$got" | head -n 20; fail=1
  fi
done
if [ -f "$case_dir/absent" ]; then
  while read -r name; do
    [ -n "$name" ] || continue
    if [ -e "$work/$name" ]; then echo "must not exist: $name"; fail=1; fi
  done <"$case_dir/absent"
fi
exit $fail
