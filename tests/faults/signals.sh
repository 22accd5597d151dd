#!/usr/bin/env bash
# SIGINT and SIGTERM at random times into the output-bound tovan run, standard
# output through a pipe into a file: each run must end within 10 s of the
# signal with status 1 and the one line "Interrupt" (SIGINT) or "Killed"
# (SIGTERM) on standard error, and every file it leaves, the capture of
# standard output included, must be a prefix of the complete run's file that
# ends at a line end (an empty file is fine): no line written twice, cut or
# spliced.
#
#   signals.sh tovan [runs per signal (50)] [parallel runs (6)] [seed]
. "$(dirname "$0")/lib.sh"
prog=$(abs "$1")
runs=${2:-50}
parallel=${3:-6}
seed=${4:-$RANDOM}
start=$(date +%s.%N)

# A background job of a script starts with SIGINT ignored, and a run that
# starts with it ignored keeps it ignored: restore the default first.
if env --default-signal=INT true 2>/dev/null; then
  launch=(env --default-signal=INT)
else
  launch=(perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV or die "exec: $!\n"')
fi

# Waits (10 s at most) until the process is the program and catches both
# SIGINT and SIGTERM, or has ended.
exe=$(readlink -f "$prog")
handlers_in_place() {  # pid
  local mask tries=0
  while [ "$tries" -lt 10000 ] && [ -e "/proc/$1" ]; do
    if [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$exe" ]; then
      mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
      [ -n "$mask" ] && [ $((16#$mask & 0x4002)) = $((0x4002)) ] && return
    fi
    sleep 0.001
    tries=$((tries + 1))
  done
}

# One run in folder $1: deck, output through a FIFO to "stdout"; with a signal
# and a delay, the signal is sent that long after the handlers are in place. Writes "status" and, when
# the run outlived the signal by 10 s (it is then killed), "hung".
run() {  # folder [signal delay]
  local dir=$1 pid reader nap ended st
  fresh "$dir" "$output_bound_deck" zeb.in
  mkfifo "$dir/pipe"
  cat "$dir/pipe" >"$dir/stdout" &
  reader=$!
  (cd "$dir" && exec "${launch[@]}" "$prog" >pipe 2>stderr </dev/null) &
  pid=$!
  if [ $# -gt 1 ]; then
    handlers_in_place "$pid"
    sleep "$3"
    kill -s "$2" "$pid" 2>/dev/null
    sleep 10 &
    nap=$!
    { wait -n -p ended "$pid" "$nap"; } 2>/dev/null
    st=$?
    if [ "$ended" = "$pid" ]; then
      kill "$nap" && wait "$nap"
    else
      : >"$dir/hung"
      kill -s KILL "$pid"
      { wait "$pid"; } 2>/dev/null
      st=$?
    fi
  else
    wait "$pid"
    st=$?
  fi
  echo "$st" >"$dir/status"
  wait "$reader"
  rm "$dir/pipe"
}

run "$work/complete"
expect_line "complete run" "$work/complete/status" 1 0
[ -s "$work/complete/stderr" ] && bad "complete run: it wrote on standard error"
# The time of a complete run: the fastest of three.
best=
for _ in 1 2 3; do
  t0=$(date +%s%N)
  run "$work/timed"
  t1=$(date +%s%N)
  if [ -z "$best" ] || [ $((t1 - t0)) -lt "$best" ]; then best=$((t1 - t0)); fi
done
rm -rf "$work/timed"
# Each signal falls at a random time after the handlers are in place, within
# 70 % of the complete run's time.
delays=$(awk -v s="$seed" -v n=$((2 * runs)) -v t="$best" 'BEGIN {
  srand(s)
  for (i = 0; i < n; i++) printf "%.3f\n", 0.7e-9 * t * rand() }')
echo "complete run: $(awk -v t="$best" 'BEGIN { printf "%.2f", t / 1e9 }') s; seed $seed"

# One interrupted run and its checks; its verdict goes to standard output.
trial() {  # number signal delay
  local dir=$work/run$1 what="SIG$2 at $3 s (run $1)" st line f
  run "$dir" "$2" "$3"
  st=$(cat "$dir/status")
  if [ -e "$dir/hung" ]; then
    bad "$what: still running 10 s after the signal"
  elif [ "$st" = 0 ] && [ ! -s "$dir/stderr" ]; then
    # The run ended before the signal came: it must be complete.
    echo "$what: ended before the signal"
    for f in "$work/complete"/*; do
      expect_same "$what" "$dir/$(basename "$f")" "$f" "the complete run"
    done
  else
    expect_status "$what" "$st" 1
    if [ "$2" = INT ]; then line=Interrupt; else line=Killed; fi
    expect_text "$what" "$dir/stderr" "$line"
    expect_prefixes "$what" "$dir" "$work/complete" lines zeb.in stderr status
  fi
  rm -rf "$dir"
}

i=0
for delay in $delays; do
  if [ $((i % 2)) = 0 ]; then sig=INT; else sig=TERM; fi
  trial "$i" "$sig" "$delay" >"$work/verdict$i" &
  i=$((i + 1))
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
done
wait
cat "$work"/verdict*
failures=$((failures + $(cat "$work"/verdict* | grep -c '^FAIL')))
finished=$(cat "$work"/verdict* | grep -c 'ended before the signal')
# Runs that end before their signal test nothing; most must be interrupted.
[ "$finished" -le $((runs / 2)) ] || bad "$finished of $((2 * runs)) runs ended before their signal"
echo "$((2 * runs)) runs, $finished ended before their signal; $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s in all"
finish
