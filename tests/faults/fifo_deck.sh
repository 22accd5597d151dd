#!/usr/bin/env bash
# A deck cut short and fed through a FIFO (the writer writes its bytes, then
# closes): the run must end as with the same bytes in a regular file (same
# status, diagnostic and output) within seconds, not wait for more input.
# tovan opens its deck as a deck; pelmora opens its deck as a file it may also
# write, and must still see the FIFO's end.
#
#   fifo_deck.sh tovan pelmora
. "$(dirname "$0")/lib.sh"

# check_cut PROGRAM DECK-NAME CUT-FILE "FILES TO COMPARE" LABEL
check_cut() {
  local prog=$1 name=$2 cut=$3 files=$4 label=$5
  local file=$work/file-$label fifo=$work/fifo-$label
  fresh "$file" "$cut" "$name"
  { (cd "$file" && exec "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
  echo $? >"$file/status"

  mkdir "$fifo" && mkfifo "$fifo/$name"
  timeout 20 sh -c 'cat "$1" >"$2"' sh "$cut" "$fifo/$name" &
  local writer=$!
  { (cd "$fifo" && exec timeout -k 2 5 "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
  local st=$?
  echo $st >"$fifo/status"
  wait $writer
  if [ "$st" = 124 ] || [ "$st" = 137 ]; then
    bad "$label: the run through the FIFO did not end within 5 s"
    return
  fi
  for f in status $files; do
    expect_same "$label" "$fifo/$f" "$file/$f" "the run with the same bytes in a file"
  done
}

tovan=$(abs "$1")
pelmora=$(abs "$2")
deck=$examples/tovan/electron-c12/zeb.in

# Whole lines of the deck kept, then the bytes that follow them.
cuts=(
  "4 --------"  # inside a title line (whole-line reader)
  "5 6.0  12.0
"  # inside the first value record (free-format reader)
)
for i in "${!cuts[@]}"; do
  lines=${cuts[$i]%% *}
  rest=${cuts[$i]#* }
  { head -n "$lines" "$deck"; printf '%s' "$rest"; } >"$work/cut$i"
  check_cut "$tovan" zeb.in "$work/cut$i" "stderr stdout zeb.out" "tovan cut $i"
done

# pelmora's deck ends inside its second record.
head -n 1 "$examples/pelmora/pelmora.in" >"$work/pelmora-cut"
check_cut "$pelmora" pelmora.in "$work/pelmora-cut" "stderr stdout" "pelmora"
finish
