#!/usr/bin/env bash
# Runs a command (by default the whole test suite) beside a throw-away PostgreSQL cluster: made
# in a temporary folder, reachable only through a Unix socket in that folder (no TCP port), and
# stopped and removed however the command ends. The command finds the cluster in STAVOR_TEST_PG
# (a libpq connection without the database name) and the program's schema in the database
# stavor_template, made by `stavor db-init --roles`.
#   scripts/pg-test-cluster.sh BUILD_DIR [COMMAND …]
set -euo pipefail
build=$(cd "$1" && pwd)
shift

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
[ -n "$bindir" ] || bindir=$(dirname "$(command -v initdb)")

dir=$(mktemp -d /tmp/stavor-pg.XXXXXX)
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  # The server refuses to run as root: the cluster belongs to the postgres user.
  chown postgres: "$dir"
  as_owner=(runuser -u postgres --)
fi

stop_cluster() {
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop_cluster EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"${as_owner[@]}" "$bindir/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 \
  --lc-collate=C --lc-ctype=C.UTF-8 -N >"$dir/initdb.log"
"${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -w -l "$dir/server.log" \
  -o "-c listen_addresses='' -k $dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off" start >/dev/null

export STAVOR_TEST_PG="host=$dir user=postgres"
"$bindir/psql" -q -X -v ON_ERROR_STOP=1 "$STAVOR_TEST_PG dbname=postgres" \
  -c "CREATE DATABASE stavor_template ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8' TEMPLATE template0"
"$build/src/stavor" db-init --roles --database "$STAVOR_TEST_PG dbname=stavor_template"
echo "Тестовый кластер PostgreSQL: $dir"

if [ $# -eq 0 ]; then
  set -- ctest --output-on-failure -j"$(nproc)"
fi
(cd "$build" && "$@")
