#!/bin/bash
# Installs what is missing, builds only the program (not the tests, tools or benchmarks) and starts
# it. Configures build/ only the first time; later builds reconfigure by themselves when a
# CMakeLists.txt changed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display to show the program's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Run it from a desktop session, or on a virtual display: xvfb-run -a scripts/run.sh" >&2
    exit 1
fi
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)" --target kelvorn
exec build/kelvorn "$@"
