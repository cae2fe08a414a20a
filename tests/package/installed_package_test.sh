#!/usr/bin/env bash
# The Debian package, unpacked into a temporary root: it holds what an installation needs and
# its programs run from there. Takes the package named by $VORTEKA_DEB (scripts/test.sh makes it
# once), or makes one with cpack from the build folder.
# Usage: installed_package_test.sh <build-dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=${VORTEKA_DEB:-}
if [ -z "$deb" ]; then
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
  deb=$(ls "$work"/out/vorteka_*.deb)
fi
version=$(sed -n 's/^#define VORTEKA_VERSION "\(.*\)"/\1/p' "$build/generated/vorteka_version.h")
arch=$(dpkg --print-architecture)
fail() { echo "FAIL: $*"; exit 1; }

[ "$(basename "$deb")" = "vorteka_${version}_${arch}.deb" ] || fail "package name $(basename "$deb")"
# The libraries come from dpkg-shlibdeps: Qt, and the C++ run time at least.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6dbus6 libsodium23 libstdc++6 qt6-qpa-plugins; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
# The login entry lies in /etc and must stay the administrator's once changed.
dpkg-deb -e "$deb" "$work/control"
grep -qx /etc/xdg/autostart/VortEKA.desktop "$work/control/conffiles" || fail "autostart entry is no conffile"

root=$work/root
dpkg-deb -x "$deb" "$root"
expect=(
  usr/bin/vorteka usr/bin/vorteka-start usr/bin/vorteka-opt usr/bin/vorteka-cli usr/bin/vorteka-cc
  usr/share/applications/vorteka.desktop
  usr/share/icons/hicolor/scalable/apps/vorteka.svg
  usr/share/metainfo/it.vorteka.Vorteka.metainfo.xml
  usr/share/doc/vorteka/help/index.html usr/share/doc/vorteka/help/en/index.html
  usr/share/doc/vorteka/copyright
  usr/share/bash-completion/completions/vorteka-cli usr/share/bash-completion/completions/vorteka-cc
  etc/xdg/autostart/VortEKA.desktop
)
for f in "${expect[@]}"; do [ -e "$root/$f" ] || fail "missing /$f"; done
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/vorteka.png
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "icon $size: $(file -b "$png")"
done
for program in vorteka vorteka-start vorteka-opt vorteka-cli vorteka-cc; do
  page=$root/usr/share/man/man1/$program.1.gz
  # A real page, rendered without complaint, with every section a reader looks for.
  text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err") || fail "man $program"
  [ ! -s "$work/man.err" ] || fail "man $program: $(cat "$work/man.err")"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES; do
    grep -q "^$section" <<<"$text" || fail "$program.1 lacks $section"
  done
done
grep -q '^Exec=vorteka-start --autostart$' "$root/etc/xdg/autostart/VortEKA.desktop" || fail "autostart Exec"

# The programs run from the unpacked root, without a display.
export QT_QPA_PLATFORM= DISPLAY= WAYLAND_DISPLAY=
out=$("$root/usr/bin/vorteka" --version) || fail "vorteka --version"
[[ $out == "Vorteka V$version"* ]] || fail "vorteka --version said: $out"
out=$("$root/usr/bin/vorteka-cli" --help) || fail "vorteka-cli --help"
[[ $out == *"Uso: vorteka-cli"* ]] || fail "vorteka-cli --help said: $out"
out=$("$root/usr/bin/vorteka-cli" --version) || fail "vorteka-cli --version"
[[ $out == "Vorteka V$version"* ]] || fail "vorteka-cli --version said: $out"
echo "package $(basename "$deb"): ok"
