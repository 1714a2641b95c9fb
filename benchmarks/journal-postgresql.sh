#!/bin/bash
# The journal benchmark against a throw-away PostgreSQL server (Debian's postgresql 15, default
# settings: every commit flushed to disk), made as tests/journal/postgresql-tests.sh makes its
# own: a cluster in a temporary folder, run by the "postgres" system user when started as root,
# listening only on a Unix socket there, set up with journal/workshop.sql. The journal is filled
# to RECORDS records (niced) and vacuumed, the server started again at the caller's priority and
# measured; everything is removed at the end.
#
#   benchmarks/journal-postgresql.sh [BUILD_DIR] [RECORDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
records=${2:-1000000}
. scripts/throwaway-postgresql.sh
[ -x "$build/benchmarks/journal_benchmark" ] || { echo "build journal_benchmark first" >&2; exit 1; }
# Default settings: every commit flushed to disk.
throwaway_postgresql kelvorn-pg-bench 54331

# Filling is niced and not measured; the server is then started again at this script's priority.
stop_server
nice -n 10 "${as[@]}" "$pgbin/pg_ctl" -D "$data" -l "$tmp/server.log" -w -t 120 start >/dev/null
nice -n 10 "$build/benchmarks/journal_benchmark" "$owner" "$records" --fill-only
stop_server
start_server
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/benchmarks/journal_benchmark" "$owner" "$records"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"${as[@]}" /usr/bin/psql -q -h "$tmp" -p "$port" -U postgres -d kelvorn -At \
    -c "SELECT 'database size: ' || pg_size_pretty(pg_database_size('kelvorn'))"
