#!/bin/bash
# Idle CPU of the program (its main window waiting, its timers running) against a bare Qt window
# running one 10 ms timer: after a second of settling, the CPU time each takes over SECONDS seconds,
# ROUNDS rounds alternately; prints the medians in per cent of one core and the ratio.
# Usage: benchmarks/idle.sh [ROUNDS] [SECONDS] [BUILD_DIR]    (5 rounds of 10 s by default)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
seconds=${2:-10}
build=${3:-build}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$rounds" "$seconds" "$build"
fi
export QT_QPA_PLATFORM=xcb
ticks=$(getconf CLK_TCK)

# Per cent of one core the command uses while idle.
idle() {
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 1
    local before after
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v d="$((after - before))" -v t="$ticks" -v s="$seconds" 'BEGIN { print 100 * d / t / s }'
}
program=() bare=()
for ((i = 0; i < rounds; i++)); do
    program+=("$(idle "${KELVORN:-$build/kelvorn}")")
    bare+=("$(idle "$build/benchmarks/bare_window" --timer)")
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p=$(printf '%s\n' "${program[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
awk -v p="$p" -v b="$b" -v r="$rounds" -v s="$seconds" 'BEGIN {
    printf "idle CPU, medians of %d rounds of %d s: program %.2f %%, bare window with one 10 ms timer %.2f %%, ratio %.2f\n", r, s, p, b, (b > 0 ? p / b : 0)
}'
