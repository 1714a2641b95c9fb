#!/bin/bash
# Installs what is missing, then configures and builds the program and its tests in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache hashes paths below the project folder relative to it, so that a clone in another folder
# (CI's) reuses what an earlier build compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
scripts/install-deps.sh
# Rebuilds reuse what ccache kept of earlier ones (the test command installs it).
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The test command sets KELVORN_WERROR=ON: there every warning is an error.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORN_WERROR="${KELVORN_WERROR:-OFF}" \
    "${launcher[@]}"
cmake --build build -j"$(nproc)"
