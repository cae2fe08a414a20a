#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Vorteka needs.
# Idempotent: only missing packages are installed. Runs as root, or through sudo.
set -euo pipefail

packages=(
  # tool chain
  build-essential cmake ninja-build ccache pkg-config git
  # libraries
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libgl-dev libsodium-dev libxcb1-dev
  # iCalendar import and export
  libical-dev
  # Qt's own Italian texts for the standard dialogs
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing (clang with its sanitizer runtime) and formatting
  clang libclang-rt-14-dev clang-format
  # desktop for window, tray and sound tests; fonts for rendered text
  xvfb xauth x11-utils xdg-utils openbox tint2 dbus-x11 pulseaudio pulseaudio-utils
  gstreamer1.0-plugins-base poppler-utils
  gstreamer1.0-plugins-good fonts-dejavu-core
  # a moved wall clock for the midnight test of the real program
  faketime
  # the Debian package: man pages, icon sizes, dependencies, and its checks
  scdoc librsvg2-bin dpkg-dev file man-db lintian appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
