#!/usr/bin/env bash
# Fails when a built layer library needs a symbol that only a layer it may not use defines: a
# declaration in a lower layer whose definition lives above it, a back door no include shows.
# Arguments: <layer>=<static library> for each layer (scripts/layers.txt names what each may use).
# A symbol defined nowhere among them (Qt, the C library) is not this check's business.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
layers=$(sed -e 's/#.*//' "$root/scripts/layers.txt")
nm_tool="${NM:-nm}"

if [ $# -eq 0 ]; then
  echo "usage: $0 <layer>=<library> ..."
  exit 2
fi
tables=$(mktemp -d)
trap 'rm -rf "$tables"' EXIT
for arg in "$@"; do
  layer="${arg%%=*}"
  lib="${arg#*=}"
  if [ ! -f "$lib" ]; then
    echo "no library '$lib' for layer $layer"
    exit 2
  fi
  # Defined: every global symbol of any kind but undefined; weak ones count (inline, templates).
  "$nm_tool" -g --defined-only --format=posix "$lib" 2>/dev/null | awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' \
    | LC_ALL=C sort -u | sed "s/^/$layer D /" >> "$tables/all"
  "$nm_tool" -g --undefined-only --format=posix "$lib" 2>/dev/null | awk 'NF >= 2 && $2 == "U" { print $1 }' \
    | LC_ALL=C sort -u | sed "s/^/$layer U /" >> "$tables/all"
done

report=$(awk -v layers="$layers" '
  BEGIN {
    n = split(layers, rows, "\n")
    for (i = 1; i <= n; i++) {
      if (rows[i] == "") continue
      split(rows[i], kv, ":")
      m = split(kv[2], us, " ")
      for (j = 1; j <= m; j++) may[kv[1], us[j]] = 1
    }
  }
  $2 == "D" { defined[$3] = defined[$3] " " $1; next }
  $2 == "U" { need[++count] = $1 " " $3 }
  END {
    for (i = 1; i <= count; i++) {
      split(need[i], f, " "); layer = f[1]; sym = f[2]
      if (!(sym in defined)) continue
      m = split(defined[sym], where, " "); ok = 0; above = ""
      for (j = 1; j <= m; j++) {
        if (where[j] == layer || ((layer, where[j]) in may)) ok = 1
        else above = above (above == "" ? "" : ",") where[j]
      }
      if (!ok) print layer " " above " " sym
    }
  }' "$tables/all" | LC_ALL=C sort -u)

if [ -n "$report" ]; then
  echo "Symbols a layer needs that only a layer it may not use defines (docs/architecture.md):"
  while read -r layer above sym; do
    echo "$layer needs $(echo "$sym" | c++filt), defined in $above"
  done <<< "$report"
  exit 1
fi
echo "every layer library needs only its own and lower layers' symbols"
