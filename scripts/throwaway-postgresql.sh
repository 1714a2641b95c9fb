# A throw-away PostgreSQL cluster (Debian's postgresql 15) for the journal's tests and benchmark:
# made in a temporary folder, run by an unprivileged user (the "postgres" system user when started
# as root), listening only on a Unix socket in that folder, set up with journal/workshop.sql, and
# stopped and removed when the calling script ends. Sourced from the project's root:
#
#   . scripts/throwaway-postgresql.sh
#   throwaway_postgresql NAME PORT [CONFIGURATION LINES...]
#
# It sets tmp, data, port, as (the command prefix that runs as the cluster's user), socket (the
# folder, URL-encoded) and owner (the journal location of the database's owner), and defines
# start_server and stop_server.
pgbin=/usr/lib/postgresql/15/bin

throwaway_postgresql() {
    local name=$1
    port=$2
    shift 2
    [ -x "$pgbin/initdb" ] || { echo "postgresql-15 is not installed" >&2; exit 1; }
    tmp=$(mktemp -d "/tmp/$name.XXXXXX")
    chmod 755 "$tmp"
    as=()
    if [ "$(id -u)" -eq 0 ]; then
        chown postgres: "$tmp"
        as=(runuser -u postgres --)
    fi
    data="$tmp/data"
    trap 'stop_server 2>/dev/null || true; rm -rf "$tmp"' EXIT
    "${as[@]}" "$pgbin/initdb" -D "$data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 \
        >/dev/null
    # Only the Unix socket in the temporary folder; no TCP at all.
    printf '%s\n' "listen_addresses = ''" "unix_socket_directories = '$tmp'" "port = $port" "$@" \
        >>"$data/postgresql.conf"
    start_server
    "${as[@]}" /usr/bin/psql -q -v ON_ERROR_STOP=1 -h "$tmp" -p "$port" -U postgres -d postgres \
        <journal/workshop.sql >/dev/null
    socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' \
        "$tmp")
    owner="postgresql://kelvorn_owner@$socket:$port/kelvorn"
}

start_server() { "${as[@]}" "$pgbin/pg_ctl" -D "$data" -l "$tmp/server.log" -w -t 120 start >/dev/null; }
stop_server() { "${as[@]}" "$pgbin/pg_ctl" -D "$data" -m fast -w stop >/dev/null; }
