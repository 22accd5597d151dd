# Helpers shared by the fault tests (sourced, not run). Each test runs the
# programs in fresh folders under $work, reports every broken expectation with
# `bad` and ends with `finish` (status 1 when anything was bad).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
examples=$top/examples
# The output-bound tovan deck: 29 001 energy transfers 0.01 MeV apart (17 356
# of them inside the Fermi-gas range) with 10 final-energy intervals; about
# 5 MB on standard output and 1.4 MB in each of four reports.
output_bound_deck=$here/output_bound/zeb.in
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }

bad() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures failed expectation(s)"
    exit 1
  fi
  echo "all expectations met"
  exit 0
}

# A fresh working folder holding the given deck under the given name.
fresh() {  # folder deck name
  rm -rf "$1" && mkdir -p "$1" && cp "$2" "$1/$3"
}

expect_status() {  # what got want
  [ "$2" = "$3" ] || bad "$1: exit status $2, expected $3"
}

expect_line() {  # what file line-number want
  local got
  got=$(sed -n "$3p" "$2")
  [ "$got" = "$4" ] || bad "$1: line $3 of $(basename "$2") is '$got', expected '$4'"
}

expect_text() {  # what file want (the whole file, a line end after the last line)
  if ! printf '%s\n' "$3" | cmp -s - "$2"; then
    bad "$1: $(basename "$2") differs from the expected text:"
    printf '%s\n' "$3" | diff - "$2" | head -n 10
  fi
}

expect_same() {  # what got reference description-of-reference
  cmp -s "$2" "$3" || bad "$1: $(basename "$2") differs from $4 ($(cmp "$2" "$3" 2>&1 | head -n 1))"
}

# True when file holds the first bytes of reference and nothing else.
is_prefix() {  # file reference
  [ -f "$2" ] || return 1
  local n
  n=$(stat -c %s "$1")
  [ "$n" -le "$(stat -c %s "$2")" ] && cmp -s -n "$n" "$1" "$2"
}

# True when the file is empty or its last byte is a line end.
ends_at_line_end() {
  [ -z "$(tail -c 1 "$1")" ]
}

# Every regular file of folder (but the names given) must be a prefix of the
# file of the same name in reference; with "lines", also end at a line end.
expect_prefixes() {  # what folder reference lines|any skipped-name...
  local what=$1 dir=$2 ref=$3 lines=$4 f name
  shift 4
  for f in "$dir"/*; do
    [ -f "$f" ] || continue
    name=$(basename "$f")
    case " $* " in *" $name "*) continue ;; esac
    if ! is_prefix "$f" "$ref/$name"; then
      bad "$what: $name ($(stat -c %s "$f") bytes) is not a prefix of the complete run's $name"
    elif [ "$lines" = lines ] && ! ends_at_line_end "$f"; then
      bad "$what: $name ($(stat -c %s "$f") bytes) ends inside a line"
    fi
  done
}
