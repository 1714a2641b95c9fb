#!/bin/bash
# Builds the journal's database drivers for the Windows program against the Qt kit of
# scripts/build-qt-windows.sh: Qt's SQLite driver (qsqlite.dll) from the kit's own Qt source, with
# SQLite compiled into it from Debian's sqlite3 source package (Debian's Qt source does not carry
# Qt's copy of SQLite), and Qt's PostgreSQL driver (qsqlpsql.dll) with PostgreSQL's client library
# (libpq.dll) from Debian's postgresql-15 source package, with TLS through OpenSSL cross-built from
# Debian's openssl source package (scripts/build-openssl-windows.sh, cached in a folder of its own).
# All with Debian's MinGW-w64 compiler in its POSIX thread model, as the kit.
#
# Usage: scripts/build-sql-drivers-windows.sh KIT
# The drivers are cached outside the clone, in ~/.cache/kelvorn/sql-drivers-<hash>/ (or
# KELVORN_CACHE), the hash of this script, of the OpenSSL script and the kit's folder; a second run
# finds them and does nothing. That folder holds sqldrivers/ (the plug-ins) and bin/ (the libraries
# they load: libpq.dll and OpenSSL's libssl-3-x64.dll and libcrypto-3-x64.dll); the
# last line printed is its path. The sources come from Debian's source archive through the same
# private apt configuration as the kit's (the machine's own package lists stay untouched).
#
# Environment: KELVORN_CACHE (default ~/.cache/kelvorn), KELVORN_JOBS (default 2).
set -euo pipefail

kit="${1:?usage: $0 QT_KIT_FOLDER}"
kit=$(cd "$kit" && pwd)
[ -f "$kit/.complete" ] || { echo "$kit is not a finished Qt kit (scripts/build-qt-windows.sh)" >&2; exit 1; }
cache="${KELVORN_CACHE:-$HOME/.cache/kelvorn}"
jobs="${KELVORN_JOBS:-2}"
# The key: everything in this script and in the OpenSSL script but their comments and blank lines,
# and the kit.
openssl_script="$(dirname "$0")/build-openssl-windows.sh"
script_hash=$( (grep -h -v -E '^[[:space:]]*(#|$)' "$0" "$openssl_script"; echo "$kit") \
    | sha256sum | cut -c1-12)
drivers="$cache/sql-drivers-$script_hash"

if [ -f "$drivers/.complete" ]; then
    echo "SQL drivers for Windows already built: $drivers"
    echo "$drivers"
    exit 0
fi
for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-ar \
            x86_64-w64-mingw32-strip x86_64-w64-mingw32-objdump ninja tclsh make; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh --with-checks)" >&2; exit 1; }
done
qt_source=$(find "$cache/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
[ -f "$qt_source/.unpacked" ] && [ -d "$qt_source/src/plugins/sqldrivers" ] \
    || { echo "the kit's Qt source is not in $cache/src (scripts/build-qt-windows.sh)" >&2; exit 1; }

start=$(date +%s)
cc=x86_64-w64-mingw32-gcc-posix
build_dir="$cache/build-sql-drivers-$script_hash"
rm -rf "$build_dir"
mkdir -p "$build_dir"
prefix="$build_dir/prefix"   # SQLite and libpq for the plug-ins to link with
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/bin"

# --- The sources, through the kit's private apt configuration -----------------------------------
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
# A folder of their own: the kit's script empties $cache/src when it fetches Qt anew.
src_root="$cache/sql-src"
mkdir -p "$src_root"
updated=""
fetch_source() { # fetch_source PACKAGE: unpacks Debian's source (patches applied), prints its folder
    local package=$1 dir
    dir=$(find "$src_root" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -1)
    if [ -z "$dir" ] || [ ! -f "$dir/.unpacked" ]; then
        [ -n "$dir" ] && rm -rf "$dir"
        if [ -z "$updated" ]; then
            apt-get "${apt_options[@]}" -qq update >&2
            updated=1
        fi
        # apt-get checks each file against the signed Sources index; dpkg-source applies
        # Debian's patches (security fixes).
        (cd "$src_root" && apt-get "${apt_options[@]}" -qq source "$package" >&2)
        dir=$(find "$src_root" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -1)
        [ -n "$dir" ] || { echo "the $package source did not unpack in $src_root" >&2; exit 1; }
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# --- SQLite ----------------------------------------------------------------------------------------
echo "== SQLite from Debian's sqlite3 source =="
sqlite_source=$(fetch_source sqlite3)
# The one-file amalgamation sqlite3.c is generated from the source tree (by tclsh and two small
# programs of the build machine), then compiled for Windows into a static library that the
# plug-in takes in whole: one DLL less to ship.
mkdir -p "$build_dir/sqlite"
(cd "$build_dir/sqlite" && "$sqlite_source/configure" --disable-tcl >configure.log 2>&1 \
    && nice -n 10 make sqlite3.c >make.log 2>&1) \
    || { echo "generating sqlite3.c failed, see $build_dir/sqlite" >&2; tail -20 "$build_dir/sqlite/make.log" >&2; exit 1; }
# Thread-safe (the journal is opened from more than one thread); column metadata, which Qt's driver
# uses for a record's table names; no loading of extensions. Write-ahead logging is on by default.
sqlite_options=(-DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_OMIT_LOAD_EXTENSION
                -DSQLITE_OMIT_DEPRECATED -DSQLITE_DEFAULT_MEMSTATUS=0 -DNDEBUG)
nice -n 10 "$cc" -O2 "${sqlite_options[@]}" -c "$build_dir/sqlite/sqlite3.c" -o "$build_dir/sqlite/sqlite3.o"
x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$build_dir/sqlite/sqlite3.o"
cp "$build_dir/sqlite/sqlite3.h" "$build_dir/sqlite/sqlite3ext.h" "$prefix/include/"
sqlite_version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$prefix/include/sqlite3.h")

# --- PostgreSQL's client library ------------------------------------------------------------------
# TLS: OpenSSL for Windows, built (or found in its cache) by its own script; its last line is its
# folder.
openssl_lines="$build_dir/openssl.txt"
"$openssl_script" | tee "$openssl_lines" >&2
openssl=$(tail -1 "$openssl_lines")
[ -f "$openssl/.complete" ] || { echo "no OpenSSL for Windows" >&2; exit 1; }
echo "== libpq from Debian's postgresql-15 source =="
postgresql_source=$(fetch_source postgresql-15)
# Only the client library (with the parts of src/common and src/port it takes in: on Windows libpq
# links both their shared-library variants and their plain ones): no server, no command-line tools;
# with OpenSSL (TLS, certificate checks: sslmode, sslrootcert); without readline, zlib, ICU, GSSAPI
# and LDAP.
mkdir -p "$build_dir/postgresql"
(cd "$build_dir/postgresql" \
    && "$postgresql_source/configure" --host=x86_64-w64-mingw32 CC="$cc" --without-readline \
        --without-zlib --without-icu --with-ssl=openssl --without-gssapi --without-ldap \
        --without-llvm --without-lz4 --without-zstd \
        CPPFLAGS="-I$openssl/include" LDFLAGS="-L$openssl/lib" >configure.log 2>&1 \
    && { nice -n 10 make -C src/backend generated-headers \
         && nice -n 10 make -C src/port -j"$jobs" libpgport.a libpgport_shlib.a \
         && nice -n 10 make -C src/common -j"$jobs" libpgcommon.a libpgcommon_shlib.a \
         && nice -n 10 make -C src/interfaces/libpq -j"$jobs" SHLIB_PREREQS= all-shared-lib; } \
        >make.log 2>&1) \
    || { echo "building libpq failed, see $build_dir/postgresql" >&2;
         tail -n 20 "$build_dir/postgresql/make.log" "$build_dir/postgresql/configure.log" >&2; exit 1; }
libpq_dir="$build_dir/postgresql/src/interfaces/libpq"
x86_64-w64-mingw32-objdump -p "$libpq_dir/libpq.dll" | grep 'DLL Name: libssl-3-x64.dll' >/dev/null \
    || { echo "libpq.dll does not load OpenSSL's libssl-3-x64.dll: it has no TLS" >&2; exit 1; }
cp "$libpq_dir/libpq.dll" "$prefix/bin/"
cp "$libpq_dir/libpq.a" "$prefix/lib/libpq.dll.a"   # on Windows libpq.a is libpq.dll's import library
cp "$postgresql_source/src/interfaces/libpq/libpq-fe.h" "$postgresql_source/src/include/postgres_ext.h" \
   "$build_dir/postgresql/src/include/pg_config.h" "$build_dir/postgresql/src/include/pg_config_ext.h" \
   "$prefix/include/"
postgresql_version=$(sed -n 's/^#define PG_VERSION "\(.*\)"/\1/p' "$prefix/include/pg_config.h")

# --- Qt's driver plug-ins, built standalone from the kit's Qt source -------------------------------
echo "== Qt's SQL driver plug-ins =="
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
cmake -S "$qt_source/src/plugins/sqldrivers" -B "$build_dir/plugins" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$kit/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$kit" -DCMAKE_FIND_ROOT_PATH="$kit;$prefix;/usr/x86_64-w64-mingw32" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$build_dir/install" \
    -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON \
    -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" \
    -DFEATURE_sql_psql=ON -DPostgreSQL_INCLUDE_DIR="$prefix/include" \
    -DPostgreSQL_LIBRARY="$prefix/lib/libpq.dll.a" \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF \
    -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
    "${launcher[@]}" >"$build_dir/plugins-configure.log" 2>&1 \
    || { echo "configuring the plug-ins failed, see $build_dir/plugins-configure.log" >&2;
         tail -30 "$build_dir/plugins-configure.log" >&2; exit 1; }
nice -n 10 cmake --build "$build_dir/plugins" --parallel "$jobs" >"$build_dir/plugins-build.log" 2>&1 \
    || { echo "building the plug-ins failed, see $build_dir/plugins-build.log" >&2;
         grep -A12 -m3 -E 'error|FAILED' "$build_dir/plugins-build.log" >&2; exit 1; }
cmake --install "$build_dir/plugins" >"$build_dir/plugins-install.log"

rm -rf "$drivers"
mkdir -p "$drivers/sqldrivers" "$drivers/bin"
cp "$build_dir/install/plugins/sqldrivers/"*.dll "$drivers/sqldrivers/"
cp "$prefix/bin/libpq.dll" "$openssl/bin/libssl-3-x64.dll" "$openssl/bin/libcrypto-3-x64.dll" \
    "$drivers/bin/"
x86_64-w64-mingw32-strip --strip-unneeded "$drivers/sqldrivers/"*.dll "$drivers/bin/"*.dll
for plugin in qsqlite qsqlpsql; do
    [ -f "$drivers/sqldrivers/$plugin.dll" ] || { echo "$plugin.dll was not built" >&2; exit 1; }
done
end=$(date +%s)
{
    echo "Qt's SQL drivers for $kit"
    echo "SQLite $sqlite_version ($(basename "$sqlite_source")) in qsqlite.dll"
    echo "libpq of PostgreSQL $postgresql_version ($(basename "$postgresql_source")) for qsqlpsql.dll"
    head -1 "$openssl/build-info.txt"
    echo "  from $openssl"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) in $(((end - start) / 60)) min $(((end - start) % 60)) s with $jobs jobs"
    (cd "$drivers" && find . -name '*.dll' -printf '%P %s bytes\n' | sort)
} >"$drivers/build-info.txt"
cat "$drivers/build-info.txt"
touch "$drivers/.complete"
rm -rf "$build_dir"
echo "$drivers"
