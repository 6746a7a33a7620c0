#!/usr/bin/env bash
# Builds the program and runs the screenshot tour under Xvfb: every window in the light and the
# dark theme, in English, German and Japanese, as build/screenshots/<lang>-<theme>-<window>.png.
# Arguments go to the tour (--only WINDOW, --out DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${KVF_BUILD_DIR:-$root/build}"
# The report windows show records: a records server of the tour's own, stopped at the end.
export KVF_TEST_TMP="$build/test-tmp-tour"
db="$KVF_TEST_TMP/records"
"$root/scripts/mariadb-private.sh" sweep "$db" --remove
"$root/scripts/mariadb-private.sh" start "$db/mariadb" --env-file "$db/mariadb.env" --stop-with $$ >/dev/null
trap '"$root/scripts/mariadb-private.sh" sweep "$db" --remove' EXIT
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$build/tests/tour/kvf_tour" "$@"
