#!/usr/bin/env bash
# Fails when code outside src/platform includes a host header, names a host path or reaches host
# files or programs past the platform layer. Optional argument: the source folder to check.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "${1:-$root/src}" || exit 2
headers='#\s*include\s*<(unistd\.h|fcntl\.h|pwd\.h|grp\.h|dirent\.h|sys/[a-z_]+\.h|linux/[a-z_]+\.h|dlfcn\.h|termios\.h|mntent\.h|spawn\.h|ftw\.h|fts\.h|glob\.h|filesystem|fstream)>'
paths='"/(tmp|home|root|usr|etc|var|proc|sys|dev|boot|bin|sbin|lib[a-z0-9]*|opt|srv|run|snap|mnt|media)(/|")'
# Host file and process access that Qt or the C library give without the layer's drive map.
calls='\b(QFile|QFileInfo|QDir|QSaveFile|QTemporaryFile|QTemporaryDir|QDirIterator|QLockFile|QStorageInfo|QFileSystemWatcher|QProcess)\b|QStandardPaths::(writableLocation|standardLocations|locate)|std::(filesystem|system|[io]?fstream)\b|(^|[^.>[:alnum:]_])(::)?(fopen|freopen|popen)\s*\(|(^|[^[:alnum:]_])::(open|unlink|rename|rmdir|mkdir)\s*\('
hits=$(grep -rnE "$headers|$paths" --include='*.cpp' --include='*.h' . | grep -v '^\./platform/' || true)
# Class names and calls count in code only: not in include lines or comments.
code=$(grep -rnE "$calls" --include='*.cpp' --include='*.h' . | grep -v '^\./platform/' \
       | grep -vE '^[^:]+:[0-9]+:\s*(#\s*include|//|/?\*)' || true)
hits=$(printf '%s\n%s' "$hits" "$code" | sed '/^$/d')
if [ -n "$hits" ]; then
  echo "Host headers, host paths or host access outside src/platform:"
  echo "$hits"
  exit 1
fi
echo "no host use outside src/platform"
