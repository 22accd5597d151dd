#!/usr/bin/env bash
# Times whole dravo runs on a larger deck with both exchange terms on and
# prints the time per run and the number of internal-momentum points evaluated
# per second. Not a test: run it by hand.
#
#   tests/dravo/bench/deck_bench.sh path/to/dravo [runs [NPK]]
#
# The number of momentum-transfer points comes from a counting run with the
# per-point diagnostics on (one "fort.38" line per point); each of them runs
# 4 spin pairs x 2 terms x NPK internal-momentum points (NPK as the run makes it
# even, read back from the "pfermi=" line of "dravo.out").
set -eu
prog=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
runs=${2:-3}
npk=${3:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deck() {  # IDEBUG ICONTA ICONTB
  cat <<EOF
dravo benchmark: CC numu on carbon-12 at 1 GeV, fine grids
both exchange terms on
dravo.out
target: ZNUC, (3 unused), AXMASS (MeV), FACMIN
------------------------------------------------------------
6.0  0.0  0.0  0.0  1030.0  1.0
flags: (4 unused), IFF, IFLAG, INUC, SNU
0  0  0  0.0  0  1  2  1.0
TLMIN TLMAX DTL (MeV), PBSEL, PFERMI, XMLEP
0.0  1000.0  20.0  -1.0  221.0  105.658
ENU (MeV), ESHIFT (MeV), DXQ (fm)
1000.0  25.0  0.005
input name
none
grid: DEFLUX, (unused), NEF, (2 unused), IDEBUG,
  NPK, ICONTA, ICONTB
10.0  0.0  8  0.0  0.0  $1  $npk  $2  $3
file names
fil1
fil2
more file names
fil4
fil5
fil6
last file name
fil3
current: (2 unused), ICC, IOMBAR, MUS, GAS
------------------------------------------------------------
0  0  2  1  0.0  0.0
CPLT
0.0  2.0  0.0  0.0  2.0  0.0
WGTA
1.0  1.0  1.0  1.0  1.0  1.0
CPLS
0.0  2.0  0.0  0.0  2.0  0.0
WGTB
1.0  1.0  1.0  1.0  1.0  1.0
EOF
}

# Counting run: momentum-transfer points and the even NPK.
mkdir "$work/count"
deck 1 0 0 >"$work/count/dravo.in"
(cd "$work/count" && "$prog" >/dev/null 2>&1)
nx=$(wc -l <"$work/count/fort.38")
npk_run=$(awk '/pfermi=/ {print $NF}' "$work/count/dravo.out")
points=$((nx * 4 * 2 * npk_run))

timed() {  # ICONTA ICONTB -> seconds of the fastest of $runs runs
  local best=
  for _ in $(seq "$runs"); do
    rm -rf "$work/run" && mkdir "$work/run"
    deck 0 "$1" "$2" >"$work/run/dravo.in"
    local t0 t1
    t0=$(date +%s.%N)
    (cd "$work/run" && "$prog" >/dev/null 2>&1)
    t1=$(date +%s.%N)
    best=$(awk -v a="$t0" -v b="$t1" -v m="$best" 'BEGIN { d = b - a; if (m == "" || d < m) m = d; print m }')
  done
  echo "$best"
}

t_on=$(timed 1 1)
t_off=$(timed 0 0)
awk -v nx="$nx" -v npk="$npk_run" -v p="$points" -v on="$t_on" -v off="$t_off" 'BEGIN {
  printf "momentum-transfer points: %d; internal-momentum points per run: %d (NPK %d)\n", nx, p, npk
  printf "time per run, both exchange terms on: %.3f s (switches off: %.3f s)\n", on, off
  printf "internal-momentum points per second: %.3g (whole run)\n", p / on
  if (on > off) printf "exchange terms alone: %.1f ns per internal-momentum point\n", 1e9 * (on - off) / p
}'
