#!/bin/bash
# Cross-builds the Qt-free libraries (calculation, drawing geometry) and their doctest tests for
# aarch64 Linux and 64-bit Windows, and runs them: under qemu-aarch64 with the cross sysroot's
# libraries, and under wine in a temporary prefix. Each test prints its doctest summary and the
# default example's record, so the three platforms' results stand side by side in the log.
#
#   scripts/cross-test.sh [aarch64-linux-gnu] [x86_64-w64-mingw32]    (both when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(aarch64-linux-gnu x86_64-w64-mingw32)

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=wineserver
KELVORN_WINEPREFIX=""
cleanup() {
    if [ -n "$KELVORN_WINEPREFIX" ]; then
        WINEPREFIX="$KELVORN_WINEPREFIX" "$wineserver" -k 2>/dev/null || true
        rm -rf "$KELVORN_WINEPREFIX"
    fi
}
trap cleanup EXIT

for target in "${targets[@]}"; do
    echo "-- $target"
    cmake -S . -B "build-$target" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORN_CORE_ONLY=ON \
        -DKELVORN_WERROR="${KELVORN_WERROR:-OFF}" -DCMAKE_TOOLCHAIN_FILE="cmake/$target.cmake" \
        "${launcher[@]}"
    cmake --build "build-$target" -j"$(nproc)"
    if [ "$target" = x86_64-w64-mingw32 ] && [ -z "$KELVORN_WINEPREFIX" ]; then
        KELVORN_WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/kelvorn-wine.XXXXXX")"
        export KELVORN_WINEPREFIX
    fi
    # --verbose: every test's own output (doctest's summary, the default example) in the log.
    (cd "build-$target" && ctest --verbose --output-on-failure)
done
