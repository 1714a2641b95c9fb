#!/bin/bash
# Installs what is missing, builds, and runs every test headless: first the normal build, then the
# Qt-free libraries and their tests cross-built for aarch64 Linux (run under qemu) and 64-bit
# Windows (run under wine), then the Windows program (built with a Qt kit cross-compiled from
# Debian's source, packaged, and tried under wine against the Linux build), then a checking build
# under AddressSanitizer and UndefinedBehaviorSanitizer with short fuzz runs. Each stage prints its
# time, and the run ends with a table of the stages' times (when a stage fails, of those done so
# far and the one that failed).
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache hashes paths below the project folder relative to it, so that a clone in another folder
# (CI's) reuses what an earlier build compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# Every warning of the builds below is an error.
export KELVORN_WERROR=ON

# Each stage prints its time when it ends, and the run ends with a table of them: also when a stage
# fails, then with the stages done so far and the one that failed.
stage_names=()
stage_times=()
stage_current=""
stage_started=0
run_started=$SECONDS
duration() {
    printf '%d:%02d:%02d' $(($1 / 3600)) $(($1 % 3600 / 60)) $(($1 % 60))
}
end_stage() {
    [ -n "$stage_current" ] || return 0
    local took=$((SECONDS - stage_started))
    stage_names+=("$stage_current${1:-}")
    stage_times+=("$took")
    echo "-- $stage_current: $(duration "$took")"
    stage_current=""
}
stage() {
    end_stage
    stage_current="$1"
    stage_started=$SECONDS
    echo "== $1 =="
}
stage_table() {
    local status=$?
    end_stage " (failed)"
    echo "== Stage times =="
    local i width=5
    for i in "${!stage_names[@]}"; do
        [ ${#stage_names[$i]} -le $width ] || width=${#stage_names[$i]}
    done
    for i in "${!stage_names[@]}"; do
        printf '%-*s  %s\n' "$width" "${stage_names[$i]}" "$(duration "${stage_times[$i]}")"
    done
    printf '%-*s  %s\n' "$width" "total" "$(duration $((SECONDS - run_started)))"
    [ "$status" -eq 0 ] || echo "scripts/test.sh failed (status $status)"
}
trap stage_table EXIT

stage "Install"
scripts/install-deps.sh --with-checks
stage "Build"
scripts/build.sh

stage "Tests"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

stage "Static checks: clang-tidy over the program's sources"
scripts/check-tidy.py build

stage "Core tests cross-built for aarch64 Linux (qemu-aarch64) and 64-bit Windows (wine)"
scripts/cross-test.sh

stage "Packaging: launcher, metainfo, Debian package, staged install"
desktop-file-validate resources/linux/org.kelvorn.Kelvorn.desktop
appstreamcli validate --no-net build/org.kelvorn.Kelvorn.metainfo.xml
rm -f build/kelvorn_*.deb
(cd build && cpack -G DEB)
lintian --fail-on error build/kelvorn_*.deb
rm -rf build/stage
DESTDIR="$PWD/build/stage" cmake --install build --prefix /usr
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
printed=$(QT_QPA_PLATFORM=offscreen timeout 20 build/stage/usr/bin/kelvorn --version)
echo "staged kelvorn --version: $printed"
grep -qF "$version" <<<"$printed"

stage "The Windows program: kit, zip and installer, tried under wine"
scripts/windows-test.sh

stage "Tests under AddressSanitizer and UndefinedBehaviorSanitizer, with fuzzing"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S . -B build-check -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVORN_SANITIZE=ON -DKELVORN_FUZZ=ON "${launcher[@]}"
cmake --build build-check -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
(cd build-check && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

# The last stage ends here; the table follows (stage_table, on exit).
end_stage
