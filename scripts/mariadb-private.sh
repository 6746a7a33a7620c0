#!/usr/bin/env bash
# A private MariaDB server in a folder of its own, bound to 127.0.0.1, run as the current user.
#
#   mariadb-private.sh start <datadir> [port] [--env-file FILE]
#       initialises <datadir> on first use, starts the server unless it already runs, waits
#       until it answers, makes sure the account "kvf" exists and prints
#       KVF_DB_HOST= KVF_DB_PORT= KVF_DB_SOCKET= KVF_DB_USER= KVF_DB_PASSWORD=   (one a line)
#       The same lines are kept in <datadir>/kvf-private.env (mode 0600) and, with --env-file,
#       written to FILE too. Without a port a free one is chosen (the last one is reused).
#       --stop-with PID: the server is stopped when process PID ends (a test run that was
#       killed before its cleanup could run).
#   mariadb-private.sh stop <datadir>         stops the server of <datadir> (clean shutdown; the
#                                             program stops its own server itself when the last
#                                             program process that holds kvf-users.lock ends)
#   mariadb-private.sh status <datadir>       exit status 0 when it runs
#   mariadb-private.sh destroy <datadir>      stops it and removes <datadir>
#   mariadb-private.sh sweep <folder> [--remove]
#                                             stops every server of this user whose data folder
#                                             lies inside <folder> (also when that folder is
#                                             gone already); --remove then deletes <folder>
#
# Several servers run side by side (test runs in parallel, other users): each one has its own
# temporary folder (a starting server deletes every "#sql*" file in its tmpdir, so a shared
# /tmp lets one server destroy the work tables of another), its ports are taken below the
# kernel's range for outgoing connections, and readiness is checked on the server's own socket.
# KVF_DB_START_TIMEOUT (seconds, default 180) bounds the wait for a server that neither answers
# nor ends; a server that ends is noticed at once.
set -euo pipefail

die() { echo "mariadb-private: $*" >&2; exit 1; }
[ $# -ge 2 ] || die "usage: $0 start|stop|status|destroy|sweep <datadir> [port] [--env-file FILE]"

cmd="$1"; shift
datadir="$1"; shift
port=""; envfile=""; remove=""; stopwith=""
while [ $# -gt 0 ]; do
  case "$1" in
    --env-file) envfile="$2"; shift 2 ;;
    --stop-with) stopwith="$2"; shift 2 ;;
    --remove) remove=1; shift ;;
    *) port="$1"; shift ;;
  esac
done
start_timeout="${KVF_DB_START_TIMEOUT:-180}"

# true while process $1 runs (a zombie that nobody reaped yet counts as ended)
alive() {
  local s
  s="$(sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$1/stat" 2>/dev/null || true)"
  [ -n "$s" ] && [ "$s" != Z ] && [ "$s" != X ]
}

# "--name=" argument of process $1
proc_arg() { tr '\0' '\n' <"/proc/$1/cmdline" 2>/dev/null | sed -n "s/^--$2=//p" | head -n1 || true; }

# SIGTERM, wait up to 60 s, then SIGKILL
terminate() {
  local pid="$1" i
  kill "$pid" 2>/dev/null || return 0
  for i in $(seq 1 600); do alive "$pid" || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  for i in $(seq 1 50); do alive "$pid" || return 0; sleep 0.1; done
}

# removes the short socket folder made for a long data folder path
drop_socket_dir() {
  local d; d="$(dirname "$1")"
  case "$d" in */kvfdb.??????) [ -O "$d" ] && rm -rf "$d" ;; esac
  return 0
}

if [ "$cmd" = watch ]; then                # watch <datadir> <pid> <server pid> (from --stop-with)
  watched="$port"; server="$stopwith"
  while alive "$watched"; do sleep 2; done
  if alive "$server" && [ "$(proc_arg "$server" datadir)" = "$datadir" ]; then terminate "$server"; fi
  exit 0
fi

if [ "$cmd" = sweep ]; then
  case "$datadir" in /*) folder="$datadir" ;; *) folder="$PWD/$datadir" ;; esac
  folder="${folder%/}"
  [ -d "$folder" ] && folder="$(cd "$folder" && pwd)"
  [ -n "$folder" ] && [ "$folder" != "$HOME" ] || die "refusing to sweep '$datadir'"
  me="$(id -u)"
  for p in /proc/[0-9]*; do
    pid="${p#/proc/}"
    [ "$(stat -c %u "$p" 2>/dev/null || true)" = "$me" ] || continue
    exe="$(tr '\0' '\n' <"$p/cmdline" 2>/dev/null | head -n1 || true)"
    case "${exe##*/}" in mariadbd|mysqld) ;; *) continue ;; esac
    d="$(proc_arg "$pid" datadir)"
    case "$d/" in "$folder"/*)
      sock="$(proc_arg "$pid" socket)"
      terminate "$pid"
      [ -z "$sock" ] || drop_socket_dir "$sock" ;;
    esac
  done
  [ -z "$remove" ] || rm -rf "$folder"
  exit 0
fi

mkdir -p "$datadir"
datadir="$(cd "$datadir" && pwd)"
# destroy removes only a folder of this script: empty or holding a server's files
ours=""
[ -z "$(ls -A "$datadir")" ] || [ -d "$datadir/mysql" ] || [ -f "$datadir/kvf-private.env" ] \
  || [ -d "$datadir/kvf-install" ] || [ -f "$datadir/kvf-start.lock" ] || [ -f "$datadir/kvf-users.lock" ] && ours=1
chmod 700 "$datadir"
pidfile="$datadir/mariadbd.pid"
statefile="$datadir/kvf-private.env"
logfile="$datadir/mariadbd.log"
tmpdir="$datadir/kvf-tmp"                  # listed in --ignore-db-dirs: it is no database
staging="$datadir/kvf-install"
runas="$(id -un)"

# one start or stop of a folder at a time (the server itself must not inherit the lock)
if [ "$cmd" != status ]; then
  exec 9>"$datadir/kvf-start.lock"
  flock 9
fi

for b in mariadbd mariadb-install-db mariadb mariadb-admin; do
  command -v "$b" >/dev/null 2>&1 || [ -x "/usr/sbin/$b" ] || die "$b not found (install mariadb-server)"
done
MARIADBD="$(command -v mariadbd || echo /usr/sbin/mariadbd)"

state() { [ -f "$statefile" ] && sed -n "s/^$1=//p" "$statefile" | head -n1 || true; }

running() {
  [ -f "$pidfile" ] || return 1
  local pid; pid="$(cat "$pidfile" 2>/dev/null || true)"
  [ -n "$pid" ] && alive "$pid" && [ "$(proc_arg "$pid" datadir)" = "$datadir" ]
}

root_sql() { mariadb --no-defaults --protocol=socket --socket="$(state KVF_DB_SOCKET)" -uroot "$@"; }

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# a random port outside the range the kernel hands to outgoing connections, so that no client
# socket of a parallel test takes it between the choice and the bind (or before a restart)
pick_port() {
  local lo=32768 hi=60999 base span p tries=0
  read -r lo hi </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || true
  if [ "$lo" -gt 12000 ]; then base=10000; span=$((lo - 10000))
  elif [ "$hi" -lt 63000 ]; then base=$((hi + 1)); span=$((65535 - hi))
  else base=20000; span=40000
  fi
  while [ $tries -lt 200 ]; do
    p=$(( base + (RANDOM * 32768 + RANDOM) % span ))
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

# The system tables are made in a folder of their own and moved in when complete ("mysql"
# last): a folder with "mysql" is fully initialised, an interrupted run leaves only the staging
# folder, which the next start discards.
install_db() {
  rm -rf "$staging"
  mkdir -m 700 "$staging"
  # the installer makes password-less root accounts, also for 127.0.0.1 and ::1: they go before
  # the server ever listens, so root answers on the (private) socket only
  echo "DELETE FROM mysql.global_priv WHERE User='' OR (User='root' AND Host<>'localhost');" \
    >"$datadir/kvf-install.sql"
  mariadb-install-db --no-defaults --auth-root-authentication-method=normal --skip-test-db \
    --skip-name-resolve --datadir="$staging" --tmpdir="$tmpdir" --extra-file="$datadir/kvf-install.sql" \
    --user="$runas" >"$datadir/install.log" 2>&1 \
    || { tail -n 20 "$datadir/install.log" >&2; die "mariadb-install-db failed (log: $datadir/install.log)"; }
  rm -f "$datadir/kvf-install.sql"
  local e
  for e in "$staging"/* "$staging"/.[!.]*; do
    [ -e "$e" ] || continue
    [ "${e##*/}" = mysql ] && continue
    rm -rf "$datadir/${e##*/}"
    mv "$e" "$datadir/"
  done
  mv "$staging/mysql" "$datadir/mysql"
  rmdir "$staging"
}

start_server() {  # port socket -> 0 when it answers, 1 when the port was taken, dies otherwise
  local p="$1" sock="$2" pid deadline
  rm -f "$pidfile"
  : >"$logfile"
  setsid "$MARIADBD" --no-defaults --datadir="$datadir" --user="$runas" \
    --skip-networking=0 --bind-address=127.0.0.1 --port="$p" --socket="$sock" \
    --pid-file="$pidfile" --log-error="$logfile" --skip-name-resolve \
    --tmpdir="$tmpdir" --ignore-db-dirs=kvf-tmp --ignore-db-dirs=kvf-install \
    --innodb-buffer-pool-size=16M --innodb-log-file-size=16M --max-connections=200 \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    </dev/null >>"$logfile" 2>&1 9>&- &
  pid=$!
  deadline=$((SECONDS + start_timeout))
  while [ $SECONDS -lt $deadline ]; do
    if ! alive "$pid"; then
      wait "$pid" 2>/dev/null || true
      grep -qi "address already in use\|Can't start server: Bind" "$logfile" && return 1
      tail -n 20 "$logfile" >&2; die "mariadbd ended during start (log: $logfile)"
    fi
    # only our own socket tells that this server (and not another one on the port) is up
    if mariadb-admin --no-defaults --protocol=socket --socket="$sock" -uroot \
         --connect-timeout=10 ping >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.2
  done
  kill -9 "$pid" 2>/dev/null || true
  tail -n 20 "$logfile" >&2
  die "mariadbd did not answer within $start_timeout s (log: $logfile)"
}

case "$cmd" in
  status) running ;;
  stop|destroy)
    if running; then terminate "$(cat "$pidfile")"; fi
    rm -f "$pidfile"
    sock="$(state KVF_DB_SOCKET)"
    [ -z "$sock" ] || drop_socket_dir "$sock"
    if [ "$cmd" = destroy ]; then
      [ -n "$ours" ] || die "$datadir holds no private server; left as it is"
      rm -rf "$datadir"
    fi
    ;;
  start)
    user="$(state KVF_DB_USER)"; password="$(state KVF_DB_PASSWORD)"
    [ -n "$user" ] || user="kvf"
    [ -n "$password" ] || password="$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')"
    if ! running; then
      mkdir -p -m 700 "$tmpdir"
      [ -d "$datadir/mysql" ] || install_db
      old="$(state KVF_DB_SOCKET)"
      [ -z "$old" ] || drop_socket_dir "$old"
      socket="$datadir/mysqld.sock"
      if [ ${#socket} -gt 100 ]; then         # unix socket paths are limited to 108 bytes
        socket="$(mktemp -d "${TMPDIR:-/tmp}/kvfdb.XXXXXX")/mysqld.sock"
      fi
      [ -n "$port" ] || { old="$(state KVF_DB_PORT)"; [ -n "$old" ] && port_free "$old" && port="$old"; } || true
      fixed="$port"
      for attempt in 1 2 3 4 5 6 7 8 9 10; do
        [ -n "$fixed" ] && p="$fixed" || p="$(pick_port)"
        if start_server "$p" "$socket"; then port="$p"; break; fi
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
    if [ -n "$stopwith" ]; then
      setsid "$BASH" "$0" watch "$datadir" "$stopwith" --stop-with "$(cat "$pidfile")" \
        </dev/null >/dev/null 2>&1 9>&- &
    fi
    cat "$statefile"
    if [ -n "$envfile" ]; then
      mkdir -p "$(dirname "$envfile")"
      (umask 077; cp "$statefile" "$envfile.tmp" && mv "$envfile.tmp" "$envfile")
    fi
    ;;
  *) die "unknown command $cmd" ;;
esac
