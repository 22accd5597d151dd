#!/usr/bin/env bash
# A rerun killed with SIGKILL part way: after a complete run with one deck, a
# rerun in the same folder with a deck that gives other lines is killed; every
# report file must then hold only the rerun's own first bytes (a prefix of its
# complete file), never the earlier run's tail behind them.
#
#   rerun_killed.sh tovan
. "$(dirname "$0")/lib.sh"
prog=$(abs "$1")

# The rerun's deck: incident energy 510 MeV in place of 500 MeV.
second=$work/second.in
sed 's/^500\.0  20\.0  0\.0$/510.0  20.0  0.0/' "$output_bound_deck" >"$second"
cmp -s "$second" "$output_bound_deck" && { echo "the incident-energy record was not found"; exit 1; }

fresh "$work/complete" "$second" zeb.in
t0=$(date +%s.%N)
(cd "$work/complete" && exec "$prog" >/dev/null 2>&1 </dev/null)
expect_status "complete rerun" $? 0
t1=$(date +%s.%N)

# Killed at 30, 50 and 70 % of the complete run's time: past the header, with
# every report but the empty 0int.out written at least once.
for share in 0.3 0.5 0.7; do
  dir=$work/killed$share
  fresh "$dir" "$output_bound_deck" zeb.in
  (cd "$dir" && exec "$prog" >/dev/null 2>&1 </dev/null)
  cp "$second" "$dir/zeb.in"
  (cd "$dir" && exec "$prog" >/dev/null 2>&1 </dev/null) &
  pid=$!
  sleep "$(awk -v a="$t0" -v b="$t1" -v s="$share" 'BEGIN { printf "%.3f", s * (b - a) }')"
  kill -s KILL "$pid"
  { wait "$pid"; } 2>/dev/null
  expect_prefixes "rerun killed at $share of its time" "$dir" "$work/complete" any zeb.in
done
finish
