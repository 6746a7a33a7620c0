#!/usr/bin/env bash
# A private MariaDB server in a folder of its own, bound to 127.0.0.1, run as the current user.
#
#   mariadb-private.sh start <datadir> [port] [--env-file FILE]
#       initialises <datadir> on first use, starts the server unless it already runs, waits
#       until it answers, makes sure the account "kvf" exists and prints
#       KVF_DB_HOST= KVF_DB_PORT= KVF_DB_SOCKET= KVF_DB_USER= KVF_DB_PASSWORD=   (one a line)
#       The same lines are kept in <datadir>/kvf-private.env (mode 0600) and, with --env-file,
#       written to FILE too. Without a port a free one is chosen (the last one is reused).
#   mariadb-private.sh stop <datadir>         stops the server of <datadir> (clean shutdown)
#   mariadb-private.sh status <datadir>       exit status 0 when it runs
#   mariadb-private.sh destroy <datadir>      stops it and removes <datadir>
set -euo pipefail

die() { echo "mariadb-private: $*" >&2; exit 1; }
[ $# -ge 2 ] || die "usage: $0 start|stop|status|destroy <datadir> [port] [--env-file FILE]"

cmd="$1"; shift
datadir="$1"; shift
port=""; envfile=""
while [ $# -gt 0 ]; do
  case "$1" in
    --env-file) envfile="$2"; shift 2 ;;
    *) port="$1"; shift ;;
  esac
done
mkdir -p "$datadir"
chmod 700 "$datadir"
datadir="$(cd "$datadir" && pwd)"
pidfile="$datadir/mariadbd.pid"
statefile="$datadir/kvf-private.env"
logfile="$datadir/mariadbd.log"
socket="$datadir/mysqld.sock"
if [ ${#socket} -gt 100 ]; then           # unix socket paths are limited to 108 bytes
  socket="$(mktemp -d /tmp/kvfdb.XXXXXX)/mysqld.sock"
fi
runas="$(id -un)"

for b in mariadbd mariadb-install-db mariadb; do
  command -v "$b" >/dev/null 2>&1 || [ -x "/usr/sbin/$b" ] || die "$b not found (install mariadb-server)"
done
MARIADBD="$(command -v mariadbd || echo /usr/sbin/mariadbd)"

state() { [ -f "$statefile" ] && sed -n "s/^$1=//p" "$statefile" | head -n1 || true; }

running() {
  [ -f "$pidfile" ] || return 1
  local pid; pid="$(cat "$pidfile" 2>/dev/null || true)"
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q -- "--datadir=$datadir "
}

root_sql() { mariadb --no-defaults --protocol=socket --socket="$(state KVF_DB_SOCKET)" -uroot "$@"; }

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

pick_port() {
  local p tries=0
  while [ $tries -lt 200 ]; do
    p=$(( 20000 + (RANDOM * 32768 + RANDOM) % 40000 ))
    port_free "$p" && { echo "$p"; return; }
    tries=$((tries + 1))
  done
  die "no free port found"
}

write_state() {   # port socket user password
  umask 077
  printf 'KVF_DB_HOST=127.0.0.1\nKVF_DB_PORT=%s\nKVF_DB_SOCKET=%s\nKVF_DB_USER=%s\nKVF_DB_PASSWORD=%s\n' \
    "$1" "$2" "$3" "$4" >"$statefile.tmp"
  mv "$statefile.tmp" "$statefile"
}

start_server() {  # port -> 0 when it answers, 1 when the port was taken, dies otherwise
  local p="$1" pid i
  rm -f "$pidfile"
  : >"$logfile"
  setsid "$MARIADBD" --no-defaults --datadir="$datadir" --user="$runas" \
    --skip-networking=0 --bind-address=127.0.0.1 --port="$p" --socket="$socket" \
    --pid-file="$pidfile" --log-error="$logfile" --skip-name-resolve \
    --innodb-buffer-pool-size=16M --innodb-log-file-size=16M --max-connections=200 \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    </dev/null >>"$logfile" 2>&1 &
  pid=$!
  for i in $(seq 1 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
      grep -qi "address already in use\|Can't start server: Bind" "$logfile" && return 1
      tail -n 20 "$logfile" >&2; die "mariadbd ended during start (log: $logfile)"
    fi
    if mariadb-admin --no-defaults --protocol=socket --socket="$socket" -uroot ping >/dev/null 2>&1 \
       || mariadb-admin --no-defaults -h127.0.0.1 -P"$p" -uroot ping 2>&1 | grep -q 'Access denied'; then
      return 0
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  die "mariadbd did not answer within 60 s (log: $logfile)"
}

case "$cmd" in
  status) running ;;
  stop|destroy)
    if running; then
      pid="$(cat "$pidfile")"
      kill "$pid"
      for i in $(seq 1 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$pidfile"
    if [ "$cmd" = destroy ] && [ -d "$datadir/mysql" ]; then rm -rf "$datadir"; fi
    ;;
  start)
    user="$(state KVF_DB_USER)"; password="$(state KVF_DB_PASSWORD)"
    [ -n "$user" ] || user="kvf"
    [ -n "$password" ] || password="$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')"
    if ! running; then
      if [ ! -d "$datadir/mysql" ]; then
        mariadb-install-db --no-defaults --auth-root-authentication-method=normal --skip-test-db \
          --skip-name-resolve --datadir="$datadir" --user="$runas" >"$datadir/install.log" 2>&1 \
          || { tail -n 20 "$datadir/install.log" >&2; die "mariadb-install-db failed"; }
      fi
      [ -n "$port" ] || { old="$(state KVF_DB_PORT)"; [ -n "$old" ] && port_free "$old" && port="$old"; } || true
      fixed="$port"
      for attempt in 1 2 3 4 5 6 7 8 9 10; do
        [ -n "$fixed" ] && p="$fixed" || p="$(pick_port)"
        if start_server "$p"; then port="$p"; break; fi
        [ -n "$fixed" ] && die "port $fixed is in use"
        port=""
      done
      [ -n "$port" ] || die "could not bind a free port"
      write_state "$port" "$socket" "$user" "$password"
      # the account of the program and the tests; root answers on the socket only
      root_sql <<SQL
CREATE USER IF NOT EXISTS '$user'@'127.0.0.1' IDENTIFIED BY '$password';
CREATE USER IF NOT EXISTS '$user'@'localhost' IDENTIFIED BY '$password';
ALTER USER '$user'@'127.0.0.1' IDENTIFIED BY '$password';
ALTER USER '$user'@'localhost' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON *.* TO '$user'@'127.0.0.1';
GRANT ALL PRIVILEGES ON *.* TO '$user'@'localhost';
DELETE FROM mysql.global_priv WHERE User='' OR (User='root' AND Host<>'localhost');
FLUSH PRIVILEGES;
SQL
    fi
    cat "$statefile"
    [ -z "$envfile" ] || { mkdir -p "$(dirname "$envfile")"; (umask 077; cp "$statefile" "$envfile"); }
    ;;
  *) die "unknown command $cmd" ;;
esac
