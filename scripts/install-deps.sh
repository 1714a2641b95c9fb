#!/bin/bash
# Installs the Debian packages the program and its tests need, only those that are missing.
set -euo pipefail

packages=(build-essential cmake qt6-base-dev doctest-dev)
# The start-up benchmark watches the display through Xlib.
packages+=(libx11-dev)
# The program reads the system's font configuration itself at start-up, on a second thread.
packages+=(libfontconfig-dev)
# The set-up journal: Qt SQL (in qt6-base-dev) with its SQLite and PostgreSQL drivers.
packages+=(libqt6sql6-sqlite libqt6sql6-psql)
# Qt's own texts (context menus, message box buttons) in Ukrainian.
packages+=(qt6-translations-l10n)
# The program's texts in Ukrainian and English: Qt Linguist's lupdate and lrelease, and their CMake
# functions.
packages+=(qt6-tools-dev qt6-l10n-tools)
# Measuring instruments on a serial port (RS-232 or a USB virtual port): Qt Serial Port.
packages+=(qt6-serialport-dev)
# The checking build of the tests (sanitizers, fuzz targets) uses clang and its run-time libraries;
# the cross-built core tests use the aarch64 and MinGW-w64 compilers, qemu and wine; the protocol's
# test reads its PDF back with pdftotext, pdfimages and pdffonts; the packaging checks use
# the desktop's own validators and lintian; the command line's JSON output is validated against
# its schemas in docs/ (JSON Schema 2020-12) with python3-jsonschema.
if [ "${1:-}" = "--with-checks" ]; then
    # The format and static checks of the sources.
    packages+=(clang-format clang-tidy)
    packages+=(clang libclang-rt-14-dev poppler-utils desktop-file-utils appstream lintian)
    packages+=(python3-jsonschema)
    # The test command builds the program three times over (normal, Windows, sanitizers): ccache
    # keeps what a rebuild can reuse.
    packages+=(ccache)
    packages+=(g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64 wine64)
    # The journal's tests start a throw-away PostgreSQL 15 server of their own.
    packages+=(postgresql-15 postgresql-client-15)
    # Its TLS tests make a throw-away certificate authority with the openssl command.
    packages+=(openssl)
    # The journal's CSV export is opened by LibreOffice Calc, headless, and read back.
    packages+=(libreoffice-calc-nogui)
    # The Windows program: Qt cross-built from Debian's source (fetched with apt-get source,
    # unpacked by dpkg-source, built with ninja and perl's syncqt) with MinGW-w64's POSIX thread
    # model, the zip and NSIS installer, tried under wine on a virtual display.
    packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix debian-archive-keyring)
    packages+=(dpkg-dev ninja-build perl qt6-base-dev-tools nsis zip unzip xvfb xauth)
    # Its SQLite driver: SQLite's one-file source generated from Debian's sqlite3 source by tclsh.
    packages+=(tcl)
    # The texts are spell-checked with hunspell: Ukrainian, and English in British spelling.
    packages+=(hunspell hunspell-uk hunspell-en-gb)
    # The fake instrument's tests talk through pairs of pseudo-terminals made by socat.
    packages+=(socat)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
