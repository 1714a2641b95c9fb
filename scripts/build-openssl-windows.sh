#!/bin/bash
# Builds OpenSSL for the Windows program (the TLS of PostgreSQL's client library, libpq.dll), from
# Debian's own openssl source package, with Debian's MinGW-w64 compiler in its POSIX thread model,
# as the Qt kit: two DLLs (libssl-3-x64.dll, libcrypto-3-x64.dll), their import libraries and the
# headers. No programs, no tests, no documentation (OpenSSL 3.0 has no switch for it: only the
# libraries are made).
#
# Usage: scripts/build-openssl-windows.sh
# The result is cached outside the clone, in ~/.cache/kelvorn/openssl-<hash>/ (or KELVORN_CACHE),
# the hash of this script; a second run finds it and does nothing. That folder holds bin/ (the
# DLLs), lib/ (their import libraries) and include/; the last line printed is its path. The source
# comes from Debian's source archive through the same private apt configuration as the kit's (the
# machine's own package lists stay untouched), unpacked in ~/.cache/kelvorn/src-openssl/.
#
# Environment: KELVORN_CACHE (default ~/.cache/kelvorn), KELVORN_JOBS (default 2).
set -euo pipefail

cache="${KELVORN_CACHE:-$HOME/.cache/kelvorn}"
jobs="${KELVORN_JOBS:-2}"
# The key: everything in this script but its comments and blank lines.
script_hash=$(grep -v -E '^[[:space:]]*(#|$)' "$0" | sha256sum | cut -c1-12)
openssl="$cache/openssl-$script_hash"

# One build at a time (the drivers' script may call this one while it runs on its own): a second
# run waits for the first and then finds its result.
mkdir -p "$cache"
exec 9>"$cache/.openssl-$script_hash.lock"
flock 9
if [ -f "$openssl/.complete" ]; then
    echo "OpenSSL for Windows already built: $openssl"
    echo "$openssl"
    exit 0
fi
for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-windres x86_64-w64-mingw32-strip \
            perl make; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh --with-checks)" >&2; exit 1; }
done

start=$(date +%s)
build_dir="$cache/build-openssl-$script_hash"
rm -rf "$build_dir"
mkdir -p "$build_dir"

# --- The source, through the kit's private apt configuration ------------------------------------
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
src_root="$cache/src-openssl"
mkdir -p "$src_root"
source_dir=$(find "$src_root" -mindepth 1 -maxdepth 1 -type d -name 'openssl-*' | head -1)
if [ -z "$source_dir" ] || [ ! -f "$source_dir/.unpacked" ]; then
    [ -n "$source_dir" ] && rm -rf "$source_dir"
    apt-get "${apt_options[@]}" -qq update >&2
    # apt-get checks each file against the signed Sources index; dpkg-source applies Debian's
    # patches (security fixes).
    (cd "$src_root" && apt-get "${apt_options[@]}" -qq source openssl >&2)
    source_dir=$(find "$src_root" -mindepth 1 -maxdepth 1 -type d -name 'openssl-*' | head -1)
    [ -n "$source_dir" ] || { echo "the openssl source did not unpack in $src_root" >&2; exit 1; }
    touch "$source_dir/.unpacked"
fi

# --- OpenSSL ---------------------------------------------------------------------------------------
# Built in a copy of the source: OpenSSL's Configure writes into the folder it is run from, and the
# unpacked source stays as Debian made it for the next build. The folders compiled in, where
# OpenSSL looks for its configuration file and loadable modules, are under C:\Program Files, where
# only an administrator writes: left to the mingw64 target's default (/usr/local, that is
# C:\usr\local on Windows), any user of the computer could make that folder and fill it with a
# configuration that loads a library of theirs into the program.
# Only what a TLS client of PostgreSQL needs (libpq 15 speaks TLS 1.2 and 1.3 by default; so does
# the server): no engines, no message formats or protocols that libpq never uses (CMS, CMP,
# timestamps, OCSP, certificate transparency, SRP, DTLS, SSL 3, TLS 1.0 and 1.1, compression),
# no ciphers and digests outside TLS 1.2 and 1.3, and -O2: half the compiling of a full build.
openssl_options=(no-engine no-tests no-cms no-cmp no-ts no-ocsp no-ct no-srp no-dtls no-ssl3
                 no-tls1 no-tls1_1 no-comp no-idea no-seed no-rc2 no-rc4 no-rc5 no-md4 no-mdc2
                 no-whirlpool no-cast no-bf no-camellia no-aria no-sm2 no-sm3 no-sm4 no-siphash
                 no-ec2m no-gost shared -O2)
echo "== OpenSSL from Debian's openssl source ($(basename "$source_dir")) =="
cp -a "$source_dir" "$build_dir/openssl"
(cd "$build_dir/openssl" \
    && CC=gcc-posix ./Configure mingw64 --cross-compile-prefix=x86_64-w64-mingw32- \
        --prefix="C:/Program Files/OpenSSL" --openssldir=ssl "${openssl_options[@]}" \
        >configure.log 2>&1 \
    && nice -n 10 make -j"$jobs" build_libs >make.log 2>&1) \
    || { echo "building OpenSSL failed, see $build_dir/openssl" >&2;
         tail -n 20 "$build_dir/openssl/make.log" "$build_dir/openssl/configure.log" >&2 2>/dev/null; exit 1; }

rm -rf "$openssl"
mkdir -p "$openssl/bin" "$openssl/lib" "$openssl/include/openssl"
cp "$build_dir/openssl/libssl-3-x64.dll" "$build_dir/openssl/libcrypto-3-x64.dll" "$openssl/bin/"
cp "$build_dir/openssl/libssl.dll.a" "$build_dir/openssl/libcrypto.dll.a" "$openssl/lib/"
# The public headers: those of the source and those Configure generated (opensslv.h and others).
cp "$source_dir/include/openssl/"*.h "$openssl/include/openssl/"
cp "$build_dir/openssl/include/openssl/"*.h "$openssl/include/openssl/"
x86_64-w64-mingw32-strip --strip-unneeded "$openssl/bin/"*.dll
version=$(sed -n 's/^# *define OPENSSL_FULL_VERSION_STR "\(.*\)"/\1/p' "$openssl/include/openssl/opensslv.h")
end=$(date +%s)
{
    echo "OpenSSL $version ($(basename "$source_dir")) for Windows, x86_64-w64-mingw32-gcc-posix"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) in $(((end - start) / 60)) min $(((end - start) % 60)) s with $jobs jobs"
    (cd "$openssl" && find . -name '*.dll' -printf '%P %s bytes\n' | sort)
} >"$openssl/build-info.txt"
cat "$openssl/build-info.txt"
touch "$openssl/.complete"
rm -rf "$build_dir"
echo "$openssl"
