#!/bin/bash
# The control chart benchmark against a throw-away PostgreSQL server (Debian's postgresql 15,
# default settings), made as benchmarks/journal-postgresql.sh makes its own: the journal is filled
# to RECORDS records with SETUPS of them the chart's (niced), vacuumed, the server started again
# at the caller's priority and measured RUNS times; everything is removed at the end.
#
#   benchmarks/control-chart-postgresql.sh [BUILD_DIR] [RECORDS] [SETUPS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
records=${2:-1000000}
setups=${3:-10000}
runs=${4:-3}
. scripts/throwaway-postgresql.sh
[ -x "$build/benchmarks/control_chart_benchmark" ] ||
    { echo "build control_chart_benchmark first" >&2; exit 1; }
throwaway_postgresql kelvorn-pg-chart 54333

stop_server
nice -n 10 "${as[@]}" "$pgbin/pg_ctl" -D "$data" -l "$tmp/server.log" -w -t 120 start >/dev/null
nice -n 10 "$build/benchmarks/control_chart_benchmark" "$owner" "$records" "$setups" | grep -v median
"${as[@]}" /usr/bin/psql -q -h "$tmp" -p "$port" -U postgres -d kelvorn -c "VACUUM ANALYZE"
stop_server
start_server
for ((run = 1; run <= runs; ++run)); do
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
    "$build/benchmarks/control_chart_benchmark" "$owner" "$records" "$setups" | grep median
done
"${as[@]}" /usr/bin/psql -q -h "$tmp" -p "$port" -U postgres -d kelvorn -At \
    -c "SELECT 'database size: ' || pg_size_pretty(pg_database_size('kelvorn'))"
