#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: in the plain build and, side by side,
# in a second build with AddressSanitizer and UndefinedBehaviorSanitizer (<build>-asan), where
# any sanitizer report fails its test. KVF_SANITIZE=0 runs the plain build only.
# Arguments go to ctest (e.g. -R tst_launch).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${KVF_BUILD_DIR:-$root/build}"
sanitized="$build-asan"
jobs="$(nproc)"

case "${KVF_SANITIZE:-1}" in
  0|OFF|off|no|false)
    KVF_SANITIZE=OFF KVF_BUILD_DIR="$build" "$root/scripts/build.sh"
    cd "$build"
    exec ctest --output-on-failure -j "$jobs" "$@"
    ;;
esac

# Runs "$@" in the background with its output in the log file $1; its pid goes to $pid.
start_logged() {
  local log="$1"
  shift
  "$@" >"$log" 2>&1 &
  pid=$!
}

# Waits for the pid $1 and its log $2 (titled $3): printed when $4 is "always" or it failed.
finish_logged() {
  local status=0
  wait "$1" || status=$?
  if [ "$4" = always ] || [ "$status" -ne 0 ]; then
    echo "==== $3"
    cat "$2"
  else
    echo "==== $3: done"
  fi
  return "$status"
}

run_ctest() {
  cd "$1"
  shift
  ctest --output-on-failure -j "$jobs" "$@"
}

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
ok=1

start_logged "$logs/build" env KVF_SANITIZE=OFF KVF_BUILD_DIR="$build" "$root/scripts/build.sh"
plain=$pid
start_logged "$logs/build-asan" env KVF_SANITIZE=ON KVF_BUILD_DIR="$sanitized" "$root/scripts/build.sh"
asan=$pid
finish_logged "$plain" "$logs/build" "build $build" failed || ok=0
finish_logged "$asan" "$logs/build-asan" "build with sanitizers $sanitized" failed || ok=0
[ "$ok" = 1 ] || exit 1

# The two runs share the cores: most tests wait on disks, servers and programs.
start_logged "$logs/test" run_ctest "$build" "$@"
plain=$pid
start_logged "$logs/test-asan" run_ctest "$sanitized" "$@"
asan=$pid
finish_logged "$plain" "$logs/test" "tests in $build" always || ok=0
finish_logged "$asan" "$logs/test-asan" "tests with sanitizers in $sanitized" always || ok=0
[ "$ok" = 1 ]
