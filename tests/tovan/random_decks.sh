#!/usr/bin/env bash
# Runs tovan on randomly changed copies of a deck: characters replaced in the
# titles, names and value records (all but the scan record 10 and the grid
# record 17, whose values only set how long a run takes), or the deck cut
# short. Every run must end normally (status 0) or through the fatal
# input/output end (status 134 with its diagnostic), never by another signal
# or a hang.
set -u
prog=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
base=$2
runs=${3:-60}
RANDOM=20261227
alphabet='0123456789+-.,/*eEdD x'"'"
mapfile -t lines <"$base"
n=${#lines[@]}
# Lines of records 10 and 17 are kept as they are.
keep10=-1
keep17=-1
for i in "${!lines[@]}"; do
  case ${lines[$i]} in
    "10. 300. 10. -60. 225. /") keep10=$i ;;
    "1.5,2.5, 40, 3*7") keep17=$i ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
normal=0
fatal=0
fail=0
for ((r = 0; r < runs; r++)); do
  rm -rf "$work"/*
  deck=("${lines[@]}")
  changes=$((1 + RANDOM % 4))
  for ((c = 0; c < changes; c++)); do
    i=$((RANDOM % n))
    [ "$i" -eq "$keep10" ] || [ "$i" -eq "$keep17" ] && continue
    line=${deck[$i]}
    len=${#line}
    [ "$len" -gt 0 ] || continue
    p=$((RANDOM % len))
    ch=${alphabet:$((RANDOM % ${#alphabet})):1}
    deck[$i]="${line:0:$p}$ch${line:$((p + 1))}"
  done
  printf '%s\n' "${deck[@]}" >"$work/zeb.in"
  if [ $((RANDOM % 5)) -eq 0 ]; then
    size=$(stat -c %s "$work/zeb.in")
    truncate -s $((RANDOM % size)) "$work/zeb.in"
  fi
  cp "$work/zeb.in" "$work/deck.copy"
  status=0
  { ( cd "$work" && exec timeout 60 "$prog" >stdout.txt 2>stderr.txt </dev/null ); } 2>/dev/null || status=$?
  case $status in
    0) normal=$((normal + 1)) ;;
    134)
      fatal=$((fatal + 1))
      if ! grep -q '^lately .* external IO$' "$work/stderr.txt"; then
        echo "run $r: status 134 without the fatal diagnostic"; fail=1
      fi ;;
    *)
      echo "run $r: status $status"; head -n 5 "$work/stderr.txt"; echo "deck:"; cat "$work/deck.copy"; exit 1 ;;
  esac
done
echo "$runs decks: $normal ended normally, $fatal through the fatal end"
exit $fail
