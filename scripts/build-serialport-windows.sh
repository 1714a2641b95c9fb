#!/bin/bash
# Builds Qt Serial Port for the Windows program against the Qt kit of scripts/build-qt-windows.sh,
# from Debian's own qt6-serialport source package (the version of the kit), with Debian's MinGW-w64
# compiler in its POSIX thread model, as the kit. Measuring instruments on COM ports use it.
#
# Usage: scripts/build-serialport-windows.sh KIT
# The module is cached outside the clone, in ~/.cache/kelvorn/serialport-<hash>/ (or
# KELVORN_CACHE), the hash of this script and the kit's folder; a second run finds it and does
# nothing. That folder is a CMake prefix holding bin/Qt6SerialPort.dll, its headers and
# lib/cmake/Qt6SerialPort (the program's build finds it through QT_ADDITIONAL_PACKAGES_PREFIX_PATH);
# the last line printed is its path. The source comes from Debian's source archive through the
# kit's private apt configuration (the machine's own package lists stay untouched), unpacked in a
# folder of its own, ~/.cache/kelvorn/serialport-src/.
#
# Environment: KELVORN_CACHE (default ~/.cache/kelvorn), KELVORN_JOBS (default 2).
set -euo pipefail

kit="${1:?usage: $0 QT_KIT_FOLDER}"
kit=$(cd "$kit" && pwd)
[ -f "$kit/.complete" ] || { echo "$kit is not a finished Qt kit (scripts/build-qt-windows.sh)" >&2; exit 1; }
cache="${KELVORN_CACHE:-$HOME/.cache/kelvorn}"
jobs="${KELVORN_JOBS:-2}"
# The key: everything in this script but its comments and blank lines, and the kit.
script_hash=$( (grep -v -E '^[[:space:]]*(#|$)' "$0"; echo "$kit") | sha256sum | cut -c1-12)
module="$cache/serialport-$script_hash"

if [ -f "$module/.complete" ]; then
    echo "Qt Serial Port for Windows already built: $module"
    echo "$module"
    exit 0
fi
for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-strip \
            ninja; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh --with-checks)" >&2; exit 1; }
done

start=$(date +%s)
build_dir="$cache/build-serialport-$script_hash"
rm -rf "$build_dir"
mkdir -p "$build_dir"

# --- The source, through the kit's private apt configuration --------------------------------------
apt_root="$cache/apt"
mkdir -p "$apt_root/etc/sources.list.d" "$apt_root/etc/preferences.d" "$apt_root/etc/apt.conf.d" \
         "$apt_root/state/lists/partial" "$apt_root/cache/archives/partial"
if [ ! -f "$apt_root/etc/sources.list" ]; then
    mirror=$(apt-cache policy | awk '$3 == "bookworm/main" && $2 ~ /^https?:/ && !found { print $2; found = 1 }')
    [ -n "$mirror" ] || { echo "this machine's apt sources have no bookworm main (run apt-get update)" >&2; exit 1; }
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
        >"$apt_root/etc/sources.list"
fi
touch "$apt_root/state/status"
apt_options=(
    -o "Dir::Etc=$apt_root/etc"
    -o "Dir::Etc::sourcelist=$apt_root/etc/sources.list"
    -o "Dir::Etc::sourceparts=$apt_root/etc/sources.list.d"
    -o "Dir::Etc::preferences=$apt_root/etc/preferences"
    -o "Dir::Etc::preferencesparts=$apt_root/etc/preferences.d"
    -o "Dir::Etc::parts=$apt_root/etc/apt.conf.d"
    -o "Dir::State=$apt_root/state"
    -o "Dir::State::status=$apt_root/state/status"
    -o "Dir::Cache=$apt_root/cache"
    -o "APT::Sandbox::User=$(id -un)"
)
# The version of the kit: the host's Qt, whose tools built it.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
src_root="$cache/serialport-src"
mkdir -p "$src_root"
source_dir=$(find "$src_root" -mindepth 1 -maxdepth 1 -type d -name 'qt6-serialport-*' | head -1)
if [ -z "$source_dir" ] || [ ! -f "$source_dir/.unpacked" ]; then
    [ -n "$source_dir" ] && rm -rf "$source_dir"
    apt-get "${apt_options[@]}" -qq update >&2
    # apt-get checks each file against the signed Sources index; dpkg-source applies Debian's
    # patches.
    upstream=${version%%-*}
    upstream=${upstream%%+*}
    (cd "$src_root" && apt-get "${apt_options[@]}" -qq source "qt6-serialport=$upstream-*" >&2) \
        || { echo "Debian's qt6-serialport $upstream source could not be fetched" >&2; exit 1; }
    source_dir=$(find "$src_root" -mindepth 1 -maxdepth 1 -type d -name 'qt6-serialport-*' | head -1)
    [ -n "$source_dir" ] || { echo "the qt6-serialport source did not unpack in $src_root" >&2; exit 1; }
    touch "$source_dir/.unpacked"
fi

# --- The module, built standalone against the kit -------------------------------------------------
echo "== Qt Serial Port from Debian's qt6-serialport source =="
toolchain="$build_dir/mingw-posix.cmake"
cat >"$toolchain" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
host_cmake_dir=$(dirname "$(dirname "$(dpkg -L qt6-base-dev-tools qt6-base-dev 2>/dev/null \
    | grep -m1 '/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake$')")")
[ -d "$host_cmake_dir" ] || host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache
                                          -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_dir" -B "$build_dir/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$kit/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$kit" -DCMAKE_FIND_ROOT_PATH="$kit;/usr/x86_64-w64-mingw32" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$build_dir/install" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    "${launcher[@]}" >"$build_dir/configure.log" 2>&1 \
    || { echo "configuring Qt Serial Port failed, see $build_dir/configure.log" >&2;
         tail -30 "$build_dir/configure.log" >&2; exit 1; }
nice -n 10 cmake --build "$build_dir/build" --parallel "$jobs" >"$build_dir/build.log" 2>&1 \
    || { echo "building Qt Serial Port failed, see $build_dir/build.log" >&2;
         grep -A12 -m3 -E 'error|FAILED' "$build_dir/build.log" >&2; exit 1; }
cmake --install "$build_dir/build" >"$build_dir/install.log"

rm -rf "$module"
cp -a "$build_dir/install" "$module"
x86_64-w64-mingw32-strip --strip-unneeded "$module/bin/Qt6SerialPort.dll"
[ -f "$module/lib/cmake/Qt6SerialPort/Qt6SerialPortConfig.cmake" ] \
    || { echo "Qt6SerialPortConfig.cmake was not installed" >&2; exit 1; }
end=$(date +%s)
{
    echo "Qt Serial Port for $kit"
    echo "from $(basename "$source_dir")"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) in $(((end - start) / 60)) min $(((end - start) % 60)) s with $jobs jobs"
    (cd "$module" && find . -name '*.dll' -printf '%P %s bytes\n' | sort)
} >"$module/build-info.txt"
cat "$module/build-info.txt"
touch "$module/.complete"
rm -rf "$build_dir"
echo "$module"
