#!/usr/bin/env bash
# A report name that is a directory: the open of that report is the fatal
# "open" error with the system's description, and the run stops there, before
# the scan writes anything (even as root, who may open any directory).
#
#   report_is_directory.sh tovan
. "$(dirname "$0")/lib.sh"
prog=$(abs "$1")

# The echo file is opened right after the third deck line has been read; the
# last report file right after the echo of the last value record.
declare -A diagnostic=(
  [zeb.out]="open: Is a directory
apparent state: unit 13 named zeb.out
lately reading sequential formatted external IO"
  [sigma.out]="open: Is a directory
apparent state: unit 40 named sigma.out
last format: list io
lately writing sequential formatted external IO"
)
for name in zeb.out sigma.out; do
  dir=$work/$name
  fresh "$dir" "$examples/tovan/electron-c12/zeb.in" zeb.in
  mkdir "$dir/$name"
  { (cd "$dir" && exec "$prog" >stdout 2>stderr </dev/null); } 2>/dev/null
  expect_status "$name a directory" $? 134
  expect_text "$name a directory" "$dir/stderr" "${diagnostic[$name]}"
  [ -s "$dir/stdout" ] && bad "$name a directory: the run went on to write its banner"
done
finish
