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
pgbin=/usr/lib/postgresql/15/bin
[ -x "$pgbin/initdb" ] || { echo "postgresql-15 is not installed" >&2; exit 1; }
[ -x "$build/benchmarks/journal_benchmark" ] || { echo "build journal_benchmark first" >&2; exit 1; }

tmp=$(mktemp -d /tmp/kelvorn-pg-bench.XXXXXX)
chmod 755 "$tmp"
as=()
if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$tmp"
    as=(runuser -u postgres --)
fi
data="$tmp/data"
port=54331
stop() { "${as[@]}" "$pgbin/pg_ctl" -D "$data" -m fast -w stop >/dev/null; }
start() { "${as[@]}" "$pgbin/pg_ctl" -D "$data" -l "$tmp/server.log" -w -t 120 start >/dev/null; }
cleanup() {
    stop 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

"${as[@]}" "$pgbin/initdb" -D "$data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
cat >>"$data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$tmp'
port = $port
CONF
start
"${as[@]}" /usr/bin/psql -q -v ON_ERROR_STOP=1 -h "$tmp" -p "$port" -U postgres -d postgres \
    <journal/workshop.sql >/dev/null
socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$tmp")
owner="postgresql://kelvorn_owner@$socket:$port/kelvorn"

# Filling is niced and not measured; the server is then started again at this script's priority.
stop
nice -n 10 "${as[@]}" "$pgbin/pg_ctl" -D "$data" -l "$tmp/server.log" -w -t 120 start >/dev/null
nice -n 10 "$build/benchmarks/journal_benchmark" "$owner" "$records" --fill-only
stop
start
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/benchmarks/journal_benchmark" "$owner" "$records"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"${as[@]}" /usr/bin/psql -q -h "$tmp" -p "$port" -U postgres -d kelvorn -At \
    -c "SELECT 'database size: ' || pg_size_pretty(pg_database_size('kelvorn'))"
