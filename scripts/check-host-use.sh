#!/usr/bin/env bash
# Fails when code outside src/platform includes a host header or names a host path.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/src"
pattern='#\s*include\s*<(unistd\.h|fcntl\.h|pwd\.h|dirent\.h|sys/[a-z_]+\.h|linux/[a-z_]+\.h|dlfcn\.h|termios\.h)>|"/(tmp|home|usr|etc|var|proc|sys|dev|root)/'
hits=$(grep -rnE "$pattern" --include='*.cpp' --include='*.h' . | grep -v '^\./platform/' || true)
if [ -n "$hits" ]; then
  echo "Host headers or host paths outside src/platform:"
  echo "$hits"
  exit 1
fi
echo "no host use outside src/platform"
