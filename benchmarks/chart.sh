#!/bin/bash
# Resident memory after start and the chart window's openings (see chart_openings.cpp), RUNS runs
# on one virtual display; prints the medians.
# Usage: benchmarks/chart.sh [RUNS] [BUILD_DIR]    (9 runs by default)
# BEFORE_BUILD=other/build adds that build's chart_openings to every round, alternating with this
# one, so that both are measured under the same load.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build=${2:-build}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$runs" "$build"
fi
export QT_QPA_PLATFORM=xcb
builds=("$build")
[ -n "${BEFORE_BUILD:-}" ] && builds+=("$BEFORE_BUILD")
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for b in "${builds[@]}"; do "$b/benchmarks/chart_openings" >/dev/null 2>&1; done # warm-up
for ((i = 0; i < runs; i++)); do
    for ((j = 0; j < ${#builds[@]}; j++)); do
        k=$(((i + j) % ${#builds[@]}))
        "${builds[k]}/benchmarks/chart_openings" 2>/dev/null >>"$results/$k"
    done
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for ((k = 0; k < ${#builds[@]}; k++)); do
    col() { awk -v c="$1" '{ print $c }' <"$results/$k" | median; }
    awk -v b="${builds[k]}" -v s="$(col 1)" -v f="$(col 2)" -v l="$(col 3)" -v a="$(col 4)" \
        -v t="$(col 5)" -v n="$runs" 'BEGIN {
        printf "%s, medians of %d runs:\n", b, n
        printf "  resident memory after start: %.1f MiB\n", s / 1024
        printf "  first opening of the chart to its picture painted: %.1f ms; later openings: %.1f ms\n", f, l
        printf "  resident memory after the first closing: %.1f MiB, after the tenth: %.1f MiB (growth %.2f MiB)\n", a / 1024, t / 1024, (t - a) / 1024
    }'
done
