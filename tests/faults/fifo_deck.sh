#!/usr/bin/env bash
# A deck cut short and fed through a FIFO (the writer writes its bytes, then
# closes): the run must end as with the same bytes in a regular file (same
# status, diagnostic and output) within seconds, not wait for more input.
#
#   fifo_deck.sh tovan
. "$(dirname "$0")/lib.sh"
prog=$(abs "$1")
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

  file=$work/file$i
  fresh "$file" "$work/cut$i" zeb.in
  { (cd "$file" && exec "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
  echo $? >"$file/status"

  fifo=$work/fifo$i
  mkdir "$fifo" && mkfifo "$fifo/zeb.in"
  timeout 20 sh -c 'cat "$1" >"$2"' sh "$work/cut$i" "$fifo/zeb.in" &
  writer=$!
  { (cd "$fifo" && exec timeout -k 2 5 "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
  st=$?
  echo $st >"$fifo/status"
  wait $writer
  if [ "$st" = 124 ] || [ "$st" = 137 ]; then
    bad "cut $i: the run through the FIFO did not end within 5 s"
    continue
  fi
  for f in status stderr stdout zeb.out; do
    expect_same "cut $i" "$fifo/$f" "$file/$f" "the run with the same bytes in a file"
  done
done
finish
