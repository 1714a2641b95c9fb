#!/bin/bash
# Starts a throw-away PostgreSQL cluster (Debian's postgresql 15) in a temporary folder, run by an
# unprivileged user (the "postgres" system user when started as root) and listening only on a Unix
# socket in that folder; sets up the workshop's database with journal/workshop.sql; runs the
# journal's tests and the command line's journal tests against it, as the owner, as the
# insert-and-read-only role and as the clerk's role; stops the server and removes the folder at
# the end.
#
#   tests/journal/postgresql-tests.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
. scripts/throwaway-postgresql.sh
# The test cluster need not survive a power cut: fsync off spares the shared machine's disk.
throwaway_postgresql kelvorn-pg 54329 "fsync = off" "max_connections = 40"
workshop="postgresql://kelvorn_workshop@$socket:$port/kelvorn"
clerk="postgresql://kelvorn_clerk@$socket:$port/kelvorn"
export KELVORN_TEST_PG="$owner"
export KELVORN_TEST_PG_WORKSHOP="$workshop"
export KELVORN_TEST_PG_CLERK="$clerk"
export KELVORN_TEST_PG_STOP="${as[*]} $pgbin/pg_ctl -D $data -m fast -w stop >/dev/null"
export KELVORN_TEST_PG_START="${as[*]} $pgbin/pg_ctl -D $data -l $tmp/server.log -w -t 120 start >/dev/null"
# A role that must give its password (the others are trusted there): the tests of a wrong one.
"${as[@]}" /usr/bin/psql -q -v ON_ERROR_STOP=1 -h "$tmp" -p "$port" -U postgres -d kelvorn \
    -c "CREATE ROLE kelvorn_locked LOGIN PASSWORD 'the password'" \
    -c "GRANT CONNECT ON DATABASE kelvorn TO kelvorn_locked" >/dev/null
{ echo "local all kelvorn_locked scram-sha-256"; cat "$data/pg_hba.conf"; } >"$tmp/pg_hba.conf"
cat "$tmp/pg_hba.conf" >"$data/pg_hba.conf"
"${as[@]}" "$pgbin/pg_ctl" -D "$data" reload >/dev/null
export KELVORN_TEST_PG_LOCKED="postgresql://kelvorn_locked@$socket:$port/kelvorn"
export QT_QPA_PLATFORM=offscreen

echo "== Journal tests against PostgreSQL (socket $tmp, port $port) =="
"$build/tests/journal/test_journal"
"$build/tests/journal/test_control_series"
"$build/tests/cli/test_journal_command_line"
echo "== PostgreSQL journal tests passed =="
