#!/usr/bin/env bash
# Fails when code in src/ uses a layer the wrong way: an include of a folder the including
# folder may not use, a Qt Widgets header or a form in a folder below the windows (src/ui,
# src/pages), or a folder's CMakeLists.txt that links a library it may not use (or Widgets, or
# takes sources from another folder). The layers and what each may use are in docs/architecture.md.
# Arguments (optional): the source folder to check, the allowance file.
# KVF_QT_HEADERS names Qt's header folder (else qtpaths6 is asked).
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$root/src}"
allowances="${2:-$root/scripts/boundary-allowances.txt}"
qt="${KVF_QT_HEADERS:-$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null)}"

# Each folder and the folders it may use, bottom to top.
layers=$(sed -e 's/#.*//' "$root/scripts/layers.txt")
# The folders that may show windows, and the Qt modules that bring Widgets with them.
windows='ui pages'
widget_modules='QtWidgets QtSvgWidgets QtOpenGLWidgets QtPrintSupport'

headers=$(for m in $widget_modules; do ls "$qt/$m" 2>/dev/null; done | grep -E '^Q[A-Za-z0-9]*$' | sort -u)
if [ -z "$headers" ]; then
  echo "no Qt Widgets headers under '$qt' (set KVF_QT_HEADERS)"
  exit 2
fi
cd "$src" || exit 2
allowed=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$allowances" 2>/dev/null || true)

# Every CMakeLists.txt of the tree, the top one too: the variables they set are followed where a
# folder's file uses them.
cmakefiles=$(find . -name CMakeLists.txt -print | LC_ALL=C sort)

report=$( { find . -mindepth 2 \( -name '*.cpp' -o -name '*.h' \) -print; find . -mindepth 2 -name CMakeLists.txt -print; } \
  | sed 's#^\./##' | LC_ALL=C sort \
  | awk -v layers="$layers" -v windows="$windows" -v modules="$widget_modules" -v headers="$headers" -v allowed="$allowed" -v cmakefiles="$cmakefiles" '
    BEGIN {
      n = split(layers, rows, "\n")
      for (i = 1; i <= n; i++) {
        if (rows[i] == "") continue
        split(rows[i], kv, ":")
        known[kv[1]] = 1
        m = split(kv[2], us, " ")
        for (j = 1; j <= m; j++) may[kv[1], us[j]] = 1
      }
      split(windows, w, " "); for (i in w) window[w[i]] = 1
      split(modules, w, " "); for (i in w) module[w[i]] = 1
      n = split(headers, w, "\n"); for (i = 1; i <= n; i++) widget[w[i]] = 1
      n = split(allowed, w, "\n")
      for (i = 1; i <= n; i++) { gsub(/^[ \t]+|[ \t]+$/, "", w[i]); if (w[i] != "") allow[w[i]] = 1 }
      # What each variable holds: set(NAME ...) and list(APPEND NAME ...) of every CMake file.
      n = split(cmakefiles, w, "\n")
      for (i = 1; i <= n; i++) {
        all = ""
        while ((getline text < w[i]) > 0) { sub(/#.*/, "", text); all = all " " text }
        close(w[i])
        while (match(all, /(set|list)[ \t]*\([^)]*\)/)) {
          call = substr(all, RSTART, RLENGTH); all = substr(all, RSTART + RLENGTH)
          command = call; sub(/[ \t]*\(.*/, "", command)
          sub(/^[a-z]+[ \t]*\([ \t]*/, "", call); sub(/\)$/, "", call)
          m = split(call, words, /[ \t]+/)
          first = 1
          if (command == "list") {
            if (words[1] != "APPEND" && words[1] != "PREPEND") continue   # a list read, not written
            first = 2
          }
          dir = w[i]; sub(/\/CMakeLists\.txt$/, "", dir)
          for (j = first + 1; j <= m; j++) holds[dir, words[first]] = holds[dir, words[first]] " " words[j]
        }
      }
    }
    # What a variable holds where a folder uses it: set in its own file or in one above it.
    function held(dir, name) {
      for (;;) {
        if ((dir, name) in holds) return holds[dir, name]
        if (dir == ".") return ""
        if (dir !~ /\//) dir = "."; else sub(/\/[^\/]*$/, "", dir)
      }
    }
    # The text with every ${NAME} replaced by what the variable holds, followed to some depth.
    function expand(text, dir, depth,    out, name, before) {
      out = ""
      while (depth < 8 && match(text, /\$\{[A-Za-z0-9_]+\}/)) {
        name = substr(text, RSTART + 2, RLENGTH - 3)
        before = substr(text, 1, RSTART - 1)
        text = substr(text, RSTART + RLENGTH)
        out = out before " " expand(held(dir, name), dir, depth + 1) " "
      }
      return out text
    }
    function flag(file, line, what, why) {
      if ((file " " what) in allow) { used[file " " what] = 1; return }
      printf "%s:%d: %s (%s)\n", file, line, what, why
    }
    {
      file = $0
      folder = file; sub(/\/.*/, "", folder)
      if (!(folder in known)) { print file ": folder \"" folder "\" is in no layer of the table"; next }
      cmake = file ~ /(^|\/)CMakeLists\.txt$/
      line = 0
      while ((getline text < file) > 0) {
        line++
        if (cmake) {
          sub(/#.*/, "", text)
          dir = "./" file; sub(/\/CMakeLists\.txt$/, "", dir)
          text = expand(text, dir, 0)
          rest = text
          while (match(rest, /kvf_[a-z_]+/)) {
            lib = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
            used_layer = substr(lib, 5)
            if (lib == "kvf_images") { if (!(folder in window)) flag(file, line, lib, "only the windows link the images") }
            else if (used_layer in known && used_layer != folder && !((folder, used_layer) in may))
              flag(file, line, lib, folder " may not use " used_layer)
          }
          rest = text
          while (match(rest, /Qt6::[A-Za-z]+/)) {
            mod = "Qt" substr(rest, RSTART + 5, RLENGTH - 5); rest = substr(rest, RSTART + RLENGTH)
            if ((mod in module) && !(folder in window)) flag(file, line, "Qt6::" substr(mod, 3), "Widgets below the windows")
          }
          if (match(text, /\.\.\/[^ \t)]*/)) flag(file, line, substr(text, RSTART, RLENGTH), "a source of another folder")
          continue
        }
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) continue
        inc = text
        sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", inc); sub(/[>"].*$/, "", inc)
        quoted = text ~ /include[ \t]*"/
        first = inc; sub(/\/.*/, "", first)
        base = inc; sub(/.*\//, "", base)
        if (inc ~ /(^|\/)\.\.(\/|$)/)
          flag(file, line, inc, "a path out of its folder: name the layer")
        else if (inc ~ /\// && (first in known) && first != folder && !((folder, first) in may))
          flag(file, line, inc, folder " may not use " first)
        else if (folder in window)
          continue
        else if (quoted && base ~ /^ui_.*\.h$/)
          flag(file, line, inc, "a form below the windows")
        else if (!quoted && ((first in module) || (inc in widget)))
          flag(file, line, inc, "Widgets below the windows")
      }
      close(file)
    }
    END {
      for (a in allow) if (!(a in used)) print "allowance no longer needed: " a
    }')

if [ -n "$report" ]; then
  echo "Layer boundaries crossed (docs/architecture.md; known exceptions in $(basename "$allowances")):"
  echo "$report"
  exit 1
fi
echo "every include and link follows the layers"
