#!/bin/bash
# Tries the Windows program under wine, against the Linux build in build/ (scripts/build.sh):
# makes the zip and the installer (scripts/package-windows.sh, which builds the Qt kit for Windows
# when the cache lacks it), installs silently into a throw-away wine prefix, and checks the
# installed program: --version, the --batch text in the language LANG names, the --batch JSON and the --protocol PDF's text byte for byte against
# the Linux program's, a run recorded into an SQLite journal and exported to CSV and JSON Lines
# against the Linux program's (all but time and identifier), that the PostgreSQL driver loads, a
# run recorded over TLS with verify-full to a throw-away server and a server whose certificate is
# for another name refused, the main window test typing the default example into the real window on a virtual display, a grab
# of the main window against the Linux one's (differing pixels counted), and that the uninstaller
# leaves nothing behind. Pictures and outputs stay in build-windows/tried/ to be looked at.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# Everything below draws windows: on a virtual display of its own.
if [ -z "${KELVORN_WINDOWS_TEST_DISPLAY:-}" ]; then
    export KELVORN_WINDOWS_TEST_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$@"
fi

for f in build/kelvorn build/tests/windows/main_window_snapshot build/tools/compare_images; do
    [ -x "$f" ] || { echo "$f is missing: build the Linux program first (scripts/build.sh)" >&2; exit 1; }
done

start=$(date +%s)
scripts/package-windows.sh test_main_window test_chart_window test_windows main_window_snapshot
built=$(date +%s)
echo "Kit (when missing), kelvorn.exe, tests, zip and installer: $(((built - start) / 60)) min $(((built - start) % 60)) s"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
installer="$root/build-windows/Kelvorn-$version-win64.exe"
zip="$root/build-windows/Kelvorn-$version-win64.zip"
out="$root/build-windows/tried"
rm -rf "$out"
mkdir -p "$out"

# --- A throw-away wine prefix --------------------------------------------------------------------
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=wineserver
export WINEPREFIX
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/kelvorn-wine.XXXXXX")"
export WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko installation dialogs, and no menu entries for the build machine's own desktop
# (wine's menu builder would copy the Start-menu entry into ~/.local/share/applications).
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
unpacked=""
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" ${unpacked:+"$unpacked"}
}
trap cleanup EXIT
run() { "$wine" "$@"; }
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w

failures=0
check() { # check DESCRIPTION COMMAND...: prints ok or FAILED
    if "${@:2}"; then
        echo "ok      $1"
    else
        echo "FAILED  $1"
        failures=$((failures + 1))
    fi
}

# --- Silent install ------------------------------------------------------------------------------
echo "== Windows: silent install of $(basename "$installer") under wine =="
run "$installer" /S
"$wineserver" -w
installed_dir="$WINEPREFIX/drive_c/Program Files/Kelvorn"
installed_exe="$installed_dir/kelvorn.exe"
check "installed in C:\\Program Files\\Kelvorn: $(ls "$installed_dir" 2>/dev/null | wc -l) entries, $(du -sh "$installed_dir" 2>/dev/null | cut -f1)" \
    test -f "$installed_exe"
start_menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Kelvorn.lnk' | head -1)
check "Start-menu entry ${start_menu#"$WINEPREFIX/drive_c/"}" test -n "$start_menu"
registered() { run reg query "$1" ${2:+/v "$2"} >/dev/null 2>&1; }
check "Kelvorn offered for .json files (OpenWithProgids)" \
    registered 'HKLM\Software\Classes\.json\OpenWithProgids' Kelvorn.SetupFile
check "open command of Kelvorn.SetupFile" \
    registered 'HKLM\Software\Classes\Kelvorn.SetupFile\shell\open\command'
check "uninstaller listed" registered 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvorn'

# --- The installed program on the command line ---------------------------------------------------
export LC_ALL=uk_UA.UTF-8
printed=$(run "$installed_exe" --version | tr -d '\r' || true)
echo "installed kelvorn.exe --version: $printed"
check "--version prints $version" grep -qF "Kelvorn $version" <<<"$printed"

example=examples/example.kelvorn.json
env -u DISPLAY QT_QPA_PLATFORM= build/kelvorn --batch "$example" --json >"$out/linux.json"
run "$installed_exe" --batch "$example" --json >"$out/windows.json" || true
echo "--batch $example --json: Linux $(wc -c <"$out/linux.json") bytes, Windows $(wc -c <"$out/windows.json") bytes"
check "the same JSON, byte for byte" cmp "$out/linux.json" "$out/windows.json"
diff "$out/linux.json" "$out/windows.json" | head -20 || true
# The Windows program follows the Windows display language, which wine takes from LANG when LC_ALL
# and LC_MESSAGES are unset: the text of --batch in Ukrainian under a Ukrainian LANG, in English
# under an English one.
for lang in uk_UA.UTF-8 en_US.UTF-8; do
    env -u LC_ALL -u LC_MESSAGES LANG=$lang "$wine" "$installed_exe" --batch "$example" \
        >"$out/batch-$lang.txt" 2>&1 || true
done
check "--batch in Ukrainian under LANG=uk_UA.UTF-8" grep -qF "Допуск: T =" "$out/batch-uk_UA.UTF-8.txt"
check "--batch in English under LANG=en_US.UTF-8" grep -qF "Tolerance: T =" "$out/batch-en_US.UTF-8.txt"

env -u DISPLAY QT_QPA_PLATFORM= build/kelvorn --protocol "$out/linux.pdf" --batch "$example" >/dev/null
run "$installed_exe" --protocol "$out/windows.pdf" --batch "$example" >/dev/null || true
pdftotext -layout "$out/linux.pdf" "$out/linux-pdf.txt"
pdftotext -layout "$out/windows.pdf" "$out/windows-pdf.txt" || true
echo "--protocol: Linux $(stat -c %s "$out/linux.pdf") bytes, Windows $(stat -c %s "$out/windows.pdf") bytes, $(wc -l <"$out/linux-pdf.txt") lines of text"
# The whole text, every line break and every space that -layout puts between columns: the document
# is laid out with the carried faces' design metrics, whatever fonts and font engine the system has.
# The date and time of writing may differ by a minute between the two runs.
sed -i 's/^\(Дата і час *\).*/\1/' "$out/linux-pdf.txt" "$out/windows-pdf.txt"
check "the same protocol text (pdftotext -layout, all of it)" \
    cmp "$out/linux-pdf.txt" "$out/windows-pdf.txt"
diff "$out/linux-pdf.txt" "$out/windows-pdf.txt" | head -20 || true

# Exercise variants for a class: the same seed gives the same input files, key and class list,
# byte for byte, on both systems (the generator is integer arithmetic, the checks the one core).
env -u DISPLAY QT_QPA_PLATFORM= build/kelvorn --variants 8 --seed 2026 --out "$out/variants-linux" >/dev/null
run "$installed_exe" --variants 8 --seed 2026 --out "$out/variants-windows" >/dev/null || true
for name in $(cd "$out/variants-linux" && ls -- *.kelvorn.json key.csv class.csv); do
    check "--variants 8 --seed 2026: the same $name" \
        cmp "$out/variants-linux/$name" "$out/variants-windows/$name"
done

# --- The journal through the shipped SQLite driver ------------------------------------------------
# The default example recorded into a new journal file and exported to CSV and JSON Lines, by the
# installed program and by the Linux one: the same records but for the time and the identifier.
echo "== Windows: the journal (the SQLite and PostgreSQL drivers built from Debian's sources) =="
journal_dir="$WINEPREFIX/drive_c/journal-test"
mkdir -p "$journal_dir" "$out/linux-journal"
# In Ukrainian on both: wine's display language in the C locale is English, which the Windows
# program would follow.
journal_args=(--lang uk --batch "$example" --record --machine "ТВ-320 №2" --part "Вал 40h11; креслення 7")
# Wine reads the command line in the locale's character set: one that is surely UTF-8 here, as
# Windows hands a program its arguments in UTF-16 (uk_UA.UTF-8 may not be generated on this machine,
# and then wine would take the Cyrillic bytes for ASCII). The Linux program records in the same
# locale: the texts of the two tests' lines follow the system's decimal separator.
LC_ALL=C.UTF-8 run "$installed_exe" "${journal_args[@]}" --journal 'C:\journal-test\journal.sqlite' \
    >"$out/windows-record.txt" 2>&1 && recorded=0 || recorded=$?
check "--batch --record into C:\journal-test\journal.sqlite (exit status $recorded)" \
    test "$recorded" -eq 0 -a -s "$journal_dir/journal.sqlite"
env -u DISPLAY QT_QPA_PLATFORM= LC_ALL=C.UTF-8 build/kelvorn "${journal_args[@]}" \
    --journal "$out/linux-journal/journal.sqlite" >/dev/null 2>&1 || true
for format in csv jsonl; do
    run "$installed_exe" --journal-export "C:\\journal-test\\export.$format" \
        --journal 'C:\journal-test\journal.sqlite' >/dev/null 2>&1 || true
    cp "$journal_dir/export.$format" "$out/windows-journal.$format" 2>/dev/null || true
    env -u DISPLAY QT_QPA_PLATFORM= build/kelvorn --journal-export "$out/linux-journal.$format" \
        --journal "$out/linux-journal/journal.sqlite" >/dev/null 2>&1 || true
done
# CSV: every column but the first two (the local time and its offset) and the identifier.
journal_columns() {
    python3 -c 'import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
key = rows[0].index("Ідентифікатор")
for row in rows:
    print(";".join(row[2:key] + row[key + 1:]))' "$1"
}
journal_columns "$out/linux-journal.csv" >"$out/linux-journal-columns.txt" 2>/dev/null || true
journal_columns "$out/windows-journal.csv" >"$out/windows-journal-columns.txt" 2>/dev/null || true
echo "--journal-export CSV: Linux $(wc -l <"$out/linux-journal-columns.txt") lines, Windows" \
     "$(wc -l <"$out/windows-journal-columns.txt") lines"
check "the same journal CSV but for time and identifier (2 lines)" bash -c \
    '[ "$(wc -l <"$0")" -eq 2 ] && cmp "$0" "$1"' \
    "$out/linux-journal-columns.txt" "$out/windows-journal-columns.txt"
diff "$out/linux-journal-columns.txt" "$out/windows-journal-columns.txt" | head -10 || true
# JSON Lines: every field but the identifier and the time.
journal_fields() {
    python3 -c 'import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    record = json.loads(line)
    for key in ("id", "recorded_at", "recorded_at_ms", "utc_offset"):
        record.pop(key)
    print(json.dumps(record, ensure_ascii=False, sort_keys=True))' "$1"
}
journal_fields "$out/linux-journal.jsonl" >"$out/linux-journal-fields.txt" 2>/dev/null || true
journal_fields "$out/windows-journal.jsonl" >"$out/windows-journal-fields.txt" 2>/dev/null || true
check "the same journal JSON Lines but for time and identifier (1 record)" bash -c \
    '[ "$(wc -l <"$0")" -eq 1 ] && cmp "$0" "$1"' \
    "$out/linux-journal-fields.txt" "$out/windows-journal-fields.txt"
diff "$out/linux-journal-fields.txt" "$out/windows-journal-fields.txt" | head -10 || true
rm -rf "$journal_dir"
# The PostgreSQL driver and its libpq.dll load: a server that is not there is reported by libpq
# ("не відповідає", with libpq's reason), not as a missing driver.
run "$installed_exe" --journal 'postgresql://kelvorn@127.0.0.1:9/kelvorn' \
    --journal-export 'C:\server-export.csv' >"$out/windows-server.txt" 2>&1 || true
tr -d '\r' <"$out/windows-server.txt" | head -3
check "the PostgreSQL driver (qsqlpsql.dll with libpq.dll) loads and reaches libpq" bash -c \
    'grep -q "не відповідає" "$0" && ! grep -q "немає драйвера" "$0"' "$out/windows-server.txt"
# The journal on a server over TLS, through libpq.dll with OpenSSL: a throw-away PostgreSQL server
# on localhost (scripts/throwaway-postgresql.sh --tls) with a certificate for "localhost" from a
# throw-away authority. The installed program records the example with sslmode=verify-full and
# exports it, saying that the connection is encrypted and the certificate verified; restarted with
# a certificate for another name, the server is refused with the certificate named. In a subshell:
# the server's own clean-up runs when it ends.
check "OpenSSL's DLLs beside libpq.dll" test -f "$installed_dir/libssl-3-x64.dll" \
    -a -f "$installed_dir/libcrypto-3-x64.dll" -a -f "$installed_dir/libpq.dll"
if [ -x /usr/lib/postgresql/15/bin/initdb ]; then
    tls_failures=0
    (
        failures=0
        . scripts/throwaway-postgresql.sh
        throwaway_postgresql kelvorn-wine-tls 54334 --tls "fsync = off" >/dev/null
        authority=$(run winepath -w "$ca" | tr -d '\r')
        location="postgresql://kelvorn_owner@localhost:$port/kelvorn?sslmode=verify-full&sslrootcert=$authority"
        echo "== Windows: the journal over TLS ($location) =="
        LC_ALL=C.UTF-8 run "$installed_exe" "${journal_args[@]}" --journal "$location" \
            >"$out/windows-tls-record.txt" 2>&1 && status=0 || status=$?
        tr -d '\r' <"$out/windows-tls-record.txt" | head -3
        check "--record to the server with verify-full (exit status $status)" bash -c \
            '[ "$1" -eq 0 ] && ! grep -q "не відповідає" "$0"' "$out/windows-tls-record.txt" "$status"
        run "$installed_exe" --journal-export 'C:\tls-export.csv' --journal "$location" \
            >"$out/windows-tls-export.txt" 2>&1 && status=0 || status=$?
        tr -d '\r' <"$out/windows-tls-export.txt" | head -3
        check "--journal-export over TLS: encrypted, certificate verified, the record there" bash -c \
            '[ "$1" -eq 0 ] && grep -q "З.єднання зашифроване (TLSv1\.[23]), сертифікат сервера перевірено" "$0" &&
             grep -q "Вивантажено записів: 1" "$0"' "$out/windows-tls-export.txt" "$status"
        server_certificate wrong.example
        run "$installed_exe" --journal-export 'C:\tls-wrong.csv' --journal "$location" \
            >"$out/windows-tls-wrong.txt" 2>&1 && status=0 || status=$?
        tr -d '\r' <"$out/windows-tls-wrong.txt" | head -3
        check "the server with a certificate for another name refused (exit status $status)" bash -c \
            '[ "$1" -ne 0 ] && grep -q "не пройшов перевірку сертифіката" "$0" &&
             grep -q "does not match host name" "$0"' "$out/windows-tls-wrong.txt" "$status"
        rm -f "$WINEPREFIX/drive_c/tls-export.csv" "$WINEPREFIX/drive_c/tls-wrong.csv"
        exit "$failures"
    ) || tls_failures=$?
    failures=$((failures + tls_failures))
else
    echo "FAILED  the journal over TLS: postgresql-15 is not installed"
    failures=$((failures + 1))
fi
# That run opened this computer's journal for unsent records in the user's data folder: the user's
# own data, which uninstallers leave; removed here so that the checks below see only the program's.
find "$WINEPREFIX/drive_c/users" -ipath '*/AppData/*' -name 'journal.sqlite*' -delete
find "$WINEPREFIX/drive_c/users" -depth -ipath '*/AppData/*' -iname '*kelvorn*' -type d -empty -delete

# --- The windows: the tests, beside the files of the zip ------------------------------------------
echo "== Windows: the main window under wine (windows platform, virtual display) =="
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/kelvorn-zip.XXXXXX")
(cd "$unpacked" && unzip -q "$zip")
folder=$(find "$unpacked" -maxdepth 2 -name kelvorn.exe -printf '%h\n' | head -1)
kit=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' build-windows/CMakeCache.txt)
# (Qt puts a Windows build's programs together at the top of the build folder.)
cp build-windows/{test_main_window,test_chart_window,test_windows,main_window_snapshot}.exe \
    "$kit/bin/Qt6Test.dll" "$folder/"
# test_main_window: the default example typed into the real main window, "Розрахувати" pressed,
# the seven results and the two verdicts read back, the results window opened; the chart window
# opened by Enter on its button. test_chart_window: the chart window's controls and drawing.
# test_windows: every window's controls where they are designed, the start-up.
for test in "test_main_window defaultRun enterPressesFocusedButton:chart" test_chart_window \
            test_windows; do
    read -r -a words <<<"$test"
    (cd "$folder" && run "${words[0]}.exe" "${words[@]:1}") >"$out/${words[0]}.txt" 2>&1 \
        && status=0 || status=$?
    tr -d '\r' <"$out/${words[0]}.txt" | grep -E '^(FAIL|Totals)|Loc:' || true
    check "$test (windows platform, under wine)" test "$status" -eq 0
done

# The main window before and after the run, on Windows and on Linux.
mkdir -p "$out/windows-grab" "$out/linux-grab"
(cd "$folder" && run main_window_snapshot.exe "$(run winepath -w "$out/windows-grab" | tr -d '\r')") \
    >/dev/null 2>&1 || true
QT_QPA_PLATFORM=xcb build/tests/windows/main_window_snapshot "$out/linux-grab" >/dev/null 2>&1 || true
for picture in main_before main_after; do
    if [ -f "$out/windows-grab/$picture.png" ] && [ -f "$out/linux-grab/$picture.png" ]; then
        echo "$picture.png: $(build/tools/compare_images "$out/windows-grab/$picture.png" \
            "$out/linux-grab/$picture.png" "$out/$picture-difference.png")"
    fi
done
check "the main window grabbed under wine" test -f "$out/windows-grab/main_after.png"

# --- Uninstall -----------------------------------------------------------------------------------
echo "== Windows: silent uninstall =="
run "$installed_dir/Uninstall.exe" /S
"$wineserver" -w
# The uninstaller copies itself to the temporary folder and runs from there: wait for it.
for _ in $(seq 30); do [ -e "$installed_dir" ] || break; sleep 1; done
check "the installation folder is gone" test ! -e "$installed_dir"
check "the Start-menu entry is gone" test -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname '*kelvorn*')"
check "the file type is gone" bash -c '! "$0" reg query "HKLM\Software\Classes\Kelvorn.SetupFile" >/dev/null 2>&1' "$wine"
check "the uninstaller entry is gone" \
    bash -c '! "$0" reg query "HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvorn" >/dev/null 2>&1' "$wine"
"$wineserver" -w
# The installer writes the machine's registry (system.reg); the program's own settings (recent
# files, last folder: HKCU\Software\Kelvorn, written by the window tests) stay with the user, as
# uninstallers leave them.
leftovers=$(grep -i kelvorn "$WINEPREFIX/system.reg" || true)
[ -z "$leftovers" ] || echo "$leftovers" | head
check "no machine registry entry names Kelvorn" test -z "$leftovers"
echo "the user's own settings: $(grep -i -c kelvorn "$WINEPREFIX/user.reg" || true) lines in user.reg"
check "no file names Kelvorn" test -z "$(find "$WINEPREFIX/drive_c" -iname '*kelvorn*' | head -3)"

echo "Windows checks under wine took $((($(date +%s) - built) / 60)) min $((($(date +%s) - built) % 60)) s," \
    "$failures failed; outputs and pictures in $out"
[ "$failures" -eq 0 ]
