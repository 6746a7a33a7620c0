#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${KVF_BUILD_DIR:-$root/build}"
# The user's private database server (the program stores its settings when no other server is
# configured). KVF_NO_PRIVATE_DB=1 leaves it alone.
if [ "${KVF_NO_PRIVATE_DB:-0}" != 1 ]; then
  "$root/scripts/mariadb-private.sh" start "${XDG_DATA_HOME:-$HOME/.local/share}/KestrovaFileEraser/mariadb" >/dev/null \
    || echo "warning: the private database server did not start; erasures will not be recorded." >&2
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting under Xvfb (set QT_QPA_PLATFORM=offscreen to run without any window)."
  exec xvfb-run -a "$build/src/app/kvf" "$@"
fi
exec "$build/src/app/kvf" "$@"
