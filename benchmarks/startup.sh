#!/bin/bash
# Start-up time and resident memory of the program against a bare Qt window, run alternately on one
# virtual display: two warm-up runs each, then PAIRS pairs (the order swapped every pair). Prints
# each program's median time from exec to its window mapped, its median resident memory half a
# second after that, and the ratios program / bare window.
# Usage: benchmarks/startup.sh [PAIRS] [BUILD_DIR]    (PAIRS at least 9, 15 by default)
# KELVORN=path/to/kelvorn measures another build of the program against the same bare window.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-15}
build=${2:-build}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$pairs" "$build"
fi
watch="$build/benchmarks/startup_watch"
bare="$build/benchmarks/bare_window"
program=${KELVORN:-$build/kelvorn}
export QT_QPA_PLATFORM=xcb

run() { "$watch" Kelvorn 500 "$1"; }
for _ in 1 2; do run "$program" >/dev/null; run "$bare" >/dev/null; done

: >/tmp/kelvorn-startup.$$.program
: >/tmp/kelvorn-startup.$$.bare
for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then
        run "$program" >>/tmp/kelvorn-startup.$$.program
        run "$bare" >>/tmp/kelvorn-startup.$$.bare
    else
        run "$bare" >>/tmp/kelvorn-startup.$$.bare
        run "$program" >>/tmp/kelvorn-startup.$$.program
    fi
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
pt=$(cut -d' ' -f1 </tmp/kelvorn-startup.$$.program | median)
bt=$(cut -d' ' -f1 </tmp/kelvorn-startup.$$.bare | median)
pm=$(cut -d' ' -f2 </tmp/kelvorn-startup.$$.program | median)
bm=$(cut -d' ' -f2 </tmp/kelvorn-startup.$$.bare | median)
rm -f /tmp/kelvorn-startup.$$.program /tmp/kelvorn-startup.$$.bare
echo "pairs: $pairs (after 2 warm-up runs each), program: $program"
awk -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" 'BEGIN {
    printf "start to main window mapped: program %.1f ms, bare window %.1f ms, ratio %.2f\n", pt, bt, pt / bt
    printf "resident memory after start: program %.1f MiB, bare window %.1f MiB, ratio %.2f\n", pm / 1024, bm / 1024, pm / bm
}'
