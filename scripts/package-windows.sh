#!/bin/bash
# Makes what a Windows user downloads, in build-windows/: Kelvorn-<version>-win64.zip, a folder
# that runs from wherever it is unpacked, and Kelvorn-<version>-win64.exe, the NSIS installer.
# Builds the Qt kit for Windows first when the cache lacks it (scripts/build-qt-windows.sh), and
# the journal's database drivers for it (scripts/build-sql-drivers-windows.sh), then kelvorn.exe
# with Debian's MinGW-w64 compiler against it. Extra arguments are more targets to
# build in build-windows/ (scripts/windows-test.sh builds its tests this way).
set -euo pipefail
cd "$(dirname "$0")/.."

# The kit script's progress goes to standard error as it comes; its last line is the kit's folder.
# (Not "tee /dev/stderr": where standard error is a file, opening it anew would empty the log.)
kit_lines=$(mktemp)
scripts/build-qt-windows.sh | tee "$kit_lines" >&2
kit=$(tail -1 "$kit_lines")
rm -f "$kit_lines"
[ -f "$kit/.complete" ] || { echo "no Qt kit for Windows" >&2; exit 1; }
# The journal's SQLite and PostgreSQL drivers for that kit (scripts/build-sql-drivers-windows.sh),
# cached the same way; the last line is their folder.
driver_lines=$(mktemp)
scripts/build-sql-drivers-windows.sh "$kit" | tee "$driver_lines" >&2
drivers=$(tail -1 "$driver_lines")
rm -f "$driver_lines"
[ -f "$drivers/.complete" ] || { echo "no SQL drivers for Windows" >&2; exit 1; }

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
mkdir -p build-windows
cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DCMAKE_PREFIX_PATH="$kit" \
    -DKELVORN_SQL_DRIVERS="$drivers" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" >build-windows/configure.log 2>&1 \
    || { cat build-windows/configure.log >&2; exit 1; }
# Only what is shipped (and what the caller asks for): cpack installs without building everything.
targets=(kelvorn "$@")
cmake --build build-windows -j"$(nproc)" --target "${targets[@]}"

cd build-windows
rm -f Kelvorn-*-win64.zip Kelvorn-*-win64.exe
cpack -G "ZIP;NSIS" >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
echo "== Windows downloads =="
for f in Kelvorn-*-win64.zip Kelvorn-*-win64.exe; do
    printf '%s  %s (%s bytes)\n' "$(du -h "$f" | cut -f1)" "$PWD/$f" "$(stat -c %s "$f")"
done
