#!/usr/bin/env bash
# A file-size limit of 16 KiB with SIGXFSZ ignored (set by the shell that runs
# tovan): the first write beyond the limit must be the fatal end "write: File
# too large" (status 134), and every file the run leaves must hold the first
# bytes of the complete run's file and nothing else. (A file may end inside a
# line: standard output is never cut, and a second channel failing during the
# fatal closing ends the run at once.)
#
#   file_size_limit.sh tovan
. "$(dirname "$0")/lib.sh"
prog=$(abs "$1")

fresh "$work/complete" "$output_bound_deck" zeb.in
(cd "$work/complete" && exec "$prog" >stdout 2>stderr </dev/null)
expect_status "complete run" $? 0

dir=$work/limited
fresh "$dir" "$output_bound_deck" zeb.in
{ (cd "$dir" && ulimit -f 16 && trap '' XFSZ && exec "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
expect_status "limited run" $? 134
expect_line "limited run" "$dir/stderr" 1 "write: File too large"
expect_prefixes "limited run" "$dir" "$work/complete" lines stderr
finish
