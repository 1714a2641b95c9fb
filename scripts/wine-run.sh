#!/bin/bash
# Runs a Windows program headless under wine: the prefix is KELVORN_WINEPREFIX (scripts/test.sh
# makes a temporary one and stops its wine server afterwards), no wine debug output.
set -euo pipefail
export WINEPREFIX="${KELVORN_WINEPREFIX:?set KELVORN_WINEPREFIX to a wine prefix folder}"
export WINEDEBUG=-all
# No display: wine must not try to open windows or ask to install Mono or Gecko.
export DISPLAY=
export WINEDLLOVERRIDES="mscoree=;mshtml="
# Debian's wine64 package runs 64-bit programs with its loader; the wine package adds /usr/bin/wine.
if [ -x /usr/lib/wine/wine64 ]; then
    exec /usr/lib/wine/wine64 "$@"
fi
exec wine "$@"
