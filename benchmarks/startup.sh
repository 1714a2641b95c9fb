#!/bin/bash
# Start-up time and resident memory of the program against a bare Qt window, run alternately on one
# virtual display: two warm-up runs each, then PAIRS rounds (the order rotated every round). Prints
# each program's median time from exec to its window mapped, its median resident memory half a
# second after that, and the ratios program / bare window.
# Usage: benchmarks/startup.sh [PAIRS] [BUILD_DIR]    (PAIRS at least 9, 15 by default)
# KELVORN=path/to/kelvorn measures another build of the program. KELVORN_BEFORE=path/to/kelvorn
# adds an earlier build to every round, so that both are measured under the same load.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-15}
build=${2:-build}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$pairs" "$build"
fi
watch="$build/benchmarks/startup_watch"
export QT_QPA_PLATFORM=xcb

names=(bare program)
paths=("$build/benchmarks/bare_window" "${KELVORN:-$build/kelvorn}")
if [ -n "${KELVORN_BEFORE:-}" ]; then
    names+=(before)
    paths+=("$KELVORN_BEFORE")
fi
count=${#names[@]}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# One run; a run that fails (the shared display busy or gone) is tried again, up to three times.
run() {
    for _ in 1 2 3; do
        if "$watch" Kelvorn 500 "$1" 2>/dev/null; then return 0; fi
        sleep 1
    done
    echo "startup.sh: $1 did not show its window" >&2
    return 1
}
for _ in 1 2; do
    for ((k = 0; k < count; k++)); do run "${paths[k]}" >/dev/null; done
done
for ((i = 0; i < pairs; i++)); do
    for ((j = 0; j < count; j++)); do
        k=$(((i + j) % count))
        run "${paths[k]}" >>"$results/${names[k]}"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "rounds: $pairs (after 2 warm-up runs each)"
bt=$(cut -d' ' -f1 <"$results/bare" | median)
bm=$(cut -d' ' -f2 <"$results/bare" | median)
printf "bare window: %.1f ms to mapped, %.1f MiB resident\n" "$bt" "$(awk -v m="$bm" 'BEGIN { print m / 1024 }')"
for ((k = 1; k < count; k++)); do
    t=$(cut -d' ' -f1 <"$results/${names[k]}" | median)
    m=$(cut -d' ' -f2 <"$results/${names[k]}" | median)
    awk -v n="${names[k]}" -v p="${paths[k]}" -v t="$t" -v bt="$bt" -v m="$m" -v bm="$bm" 'BEGIN {
        printf "%s (%s):\n", n, p
        printf "  start to main window mapped: %.1f ms, ratio to the bare window %.2f\n", t, t / bt
        printf "  resident memory after start: %.1f MiB, ratio to the bare window %.2f\n", m / 1024, m / bm
    }'
done
