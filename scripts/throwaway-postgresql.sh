# A throw-away PostgreSQL cluster (Debian's postgresql 15) for the journal's tests and benchmark:
# made in a temporary folder, run by an unprivileged user (the "postgres" system user when started
# as root), listening only on a Unix socket in that folder, set up with journal/workshop.sql, and
# stopped and removed when the calling script ends. Sourced from the project's root:
#
#   . scripts/throwaway-postgresql.sh
#   throwaway_postgresql NAME PORT [--tls] [CONFIGURATION LINES...]
#
# It sets tmp, data, port, as (the command prefix that runs as the cluster's user), socket (the
# folder, URL-encoded) and owner (the journal location of the database's owner), and defines
# start_server and stop_server.
#
# With --tls the server also listens on TCP at localhost:PORT (so PORT must be free there) with
# ssl = on, its certificate issued by a throw-away certificate authority made with the openssl
# command for the host name "localhost". It then also sets ca (that authority's certificate, the
# sslrootcert of a client), other_ca (an authority that issued nothing of this server's) and
# tls_owner (the owner's location over TCP: postgresql://kelvorn_owner@localhost:PORT/kelvorn), and
# defines server_certificate NAME, which restarts the server with the certificate for the host
# name NAME: "localhost", or "wrong.example", one that does not match.
pgbin=/usr/lib/postgresql/15/bin

throwaway_postgresql() {
    local name=$1 tls=""
    port=$2
    shift 2
    if [ "${1:-}" = --tls ]; then
        tls=1
        shift
    fi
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
    # Only the Unix socket in the temporary folder; no TCP at all (but with --tls).
    printf '%s\n' "listen_addresses = ''" "unix_socket_directories = '$tmp'" "port = $port" \
        >>"$data/postgresql.conf"
    if [ -n "$tls" ]; then
        make_certificates
        printf '%s\n' "listen_addresses = 'localhost'" "ssl = on" \
            "ssl_cert_file = '$tmp/tls/localhost.crt'" "ssl_key_file = '$tmp/tls/localhost.key'" \
            >>"$data/postgresql.conf"
        ca="$tmp/tls/ca.crt"
        other_ca="$tmp/tls/other-ca.crt"
        tls_owner="postgresql://kelvorn_owner@localhost:$port/kelvorn"
    fi
    printf '%s\n' "$@" >>"$data/postgresql.conf"
    start_server
    "${as[@]}" /usr/bin/psql -q -v ON_ERROR_STOP=1 -h "$tmp" -p "$port" -U postgres -d postgres \
        <journal/workshop.sql >/dev/null
    socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' \
        "$tmp")
    owner="postgresql://kelvorn_owner@$socket:$port/kelvorn"
}

start_server() { "${as[@]}" "$pgbin/pg_ctl" -D "$data" -l "$tmp/server.log" -w -t 120 start >/dev/null; }
stop_server() { "${as[@]}" "$pgbin/pg_ctl" -D "$data" -m fast -w stop >/dev/null; }

# The certificates of --tls, in $tmp/tls: two throw-away authorities (ca, other-ca) and, issued by
# ca, one server certificate for "localhost" and one for "wrong.example". Elliptic-curve keys:
# quick to make.
make_certificates() {
    local dir="$tmp/tls" name
    mkdir -p "$dir"
    for name in ca other-ca; do
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
            -subj "/CN=Kelvorn throw-away $name" -keyout "$dir/$name.key" -out "$dir/$name.crt" \
            -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
            2>/dev/null
    done
    for name in localhost wrong.example; do
        openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=$name" \
            -keyout "$dir/$name.key" -out "$dir/$name.csr" 2>/dev/null
        printf '%s\n' "subjectAltName = DNS:$name" "basicConstraints = CA:FALSE" \
            "keyUsage = digitalSignature" "extendedKeyUsage = serverAuth" >"$dir/$name.ext"
        openssl x509 -req -in "$dir/$name.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" \
            -CAcreateserial -days 2 -extfile "$dir/$name.ext" -out "$dir/$name.crt" 2>/dev/null
    done
    # The server reads its keys only when they are its user's and private.
    chmod 600 "$dir"/*.key
    [ "$(id -u)" -ne 0 ] || chown -R postgres: "$dir"
    chmod 755 "$dir"
    chmod 644 "$dir"/*.crt
}

server_certificate() {
    local name=$1
    [ -f "$tmp/tls/$name.crt" ] || { echo "no certificate for $name" >&2; return 1; }
    stop_server
    # The last setting of a name in postgresql.conf is the one that holds.
    printf '%s\n' "ssl_cert_file = '$tmp/tls/$name.crt'" "ssl_key_file = '$tmp/tls/$name.key'" \
        >>"$data/postgresql.conf"
    start_server
}
