#!/usr/bin/env bash
# Runs one test of the sanitizer build: sanitized-test.sh <report folder> <test program> [args...]
# The test and every sanitized program it starts write their reports into the folder (the
# build sets log_path in ASAN_OPTIONS and UBSAN_OPTIONS); any report there fails the test.
set -u
reports="$1"
shift
rm -rf "$reports" && mkdir -p "$reports" || exit 2
# Should ctest end this script (a timeout), the test goes with it.
setpriv --pdeathsig KILL -- "$@"
status=$?
# The one line that is no fault: the allocator answering an oversized request with null, which
# only tests that make allocations fail on purpose allow (allocator_may_return_null).
expected='^==[0-9]+==WARNING: AddressSanitizer failed to allocate 0x[0-9a-f]+ bytes$'
shopt -s nullglob
for f in "$reports"/*; do
  grep -qvE "$expected" "$f" || continue
  echo "==== sanitizer report ${f##*/} ($f)"
  cat "$f"
  [ "$status" -eq 0 ] && status=1
done >&2
exit "$status"
