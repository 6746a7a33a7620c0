#!/usr/bin/env bash
# Configures and builds into ./build (or $KVF_BUILD_DIR); KVF_SANITIZE=ON builds with the sanitizers,
# KVF_JOBS limits the parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KVF_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${KVF_BUILD_TYPE:-RelWithDebInfo}" \
      -DKVF_SANITIZE="${KVF_SANITIZE:-OFF}" >/dev/null
cmake --build "$build" -j "${KVF_JOBS:-$(nproc)}"
