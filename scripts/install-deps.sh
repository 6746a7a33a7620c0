#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-svg-dev libqt6svg6 libgl-dev
  libxcb1-dev   # whether a compositor runs (frameless windows drawn opaque without one)
  qt6-translations-l10n fonts-vlgothic   # the toolkit's own catalogues; a font that shows Japanese
  fonts-dejavu-core                      # the faces of the PDF reports
  poppler-utils libxml2-utils            # the report tests read PDFs and check XML against its schema
  libmariadb-dev mariadb-server mariadb-client
  libcurl4-openssl-dev libssl-dev libjsoncpp-dev openssl
  libext2fs-dev        # the block bitmap of ext2/3/4 volumes for the free-space erasure
  xvfb xauth xdotool   # the screen for the tour and the end-to-end tests; real input events
  e2fsprogs dosfstools coreutils util-linux
  cron                 # the host trigger of scheduled tasks where no systemd user manager answers
  btrfs-progs xfsprogs   # copy-on-write and reflink file systems of the containment tests
  firefox-esr chromium   # real browser profiles for the browser traces tests (headless, no network)
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "error: these Debian packages are missing and this user cannot install them: ${missing[*]}" >&2
    echo "       run as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get update -q >/dev/null || ! $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "error: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
