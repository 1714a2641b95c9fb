#!/bin/bash
# The journal over TLS: starts a throw-away PostgreSQL server (scripts/throwaway-postgresql.sh
# --tls) listening on localhost with ssl = on and a certificate for "localhost" from a throw-away
# certificate authority; runs the TLS tests and the location dialog's connection check against it;
# then restarts it with a certificate for another name and runs them again (verify-full must then
# refuse it). libpq's own settings of this machine (PGSSLMODE, PGSSLROOTCERT, ~/.postgresql) play
# no part: the tests run with a home folder of their own. With KELVORN_GRABS set, the dialog's
# states are saved there.
#
#   tests/journal/postgresql-tls-tests.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
. scripts/throwaway-postgresql.sh
# TCP on localhost: a port of its own (the Unix-socket tests' ports do not collide on TCP).
throwaway_postgresql kelvorn-pg-tls 54333 --tls "fsync = off"
unset PGSSLMODE PGSSLROOTCERT PGSSLCERT PGSSLKEY PGSSLCRL PGHOST PGPORT PGUSER PGDATABASE
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
mkdir -p "$HOME"
export KELVORN_TEST_PG_TLS="$tls_owner"
export KELVORN_TEST_PG_TLS_CA="$ca"
export KELVORN_TEST_PG_TLS_OTHER_CA="$other_ca"
# The window test as ctest runs it: off screen, with only the program's carried fonts.
export QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$build/tests/fonts.conf"

for certificate in localhost wrong.example; do
    [ "$certificate" = localhost ] || server_certificate "$certificate"
    echo "== Journal over TLS, the server's certificate for $certificate (localhost:$port) =="
    KELVORN_TEST_PG_TLS_CERTIFICATE=$certificate "$build/tests/journal/test_journal_tls"
    KELVORN_TEST_PG_TLS_CERTIFICATE=$certificate \
        "$build/tests/windows/test_journal_location_dialog" connectionStates
done
echo "== Journal over TLS: tests passed =="
