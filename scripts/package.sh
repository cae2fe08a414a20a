#!/usr/bin/env bash
# Builds the Debian package of Vorteka from a build folder and checks it: lintian must report no
# error and the AppStream description must validate. The package's path is the last line printed.
# Usage: scripts/package.sh [build-dir [output-dir]]
#   build-dir   configured and built when needed (default: build)
#   output-dir  where vorteka_<version>_<arch>.deb is written (default: <build-dir>/package-out)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out=${2:-"$build/package-out"}
# Absolute, so that the path printed at the end can be used from anywhere.
build=$(realpath -m "$build")
out=$(realpath -m "$out")

"$root/scripts/build.sh" "$build" >&2
rm -rf "$out"
# The package is made in its own folder: an older package or staging tree is never reused.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 || {
  cat "$out.log" >&2
  exit 1
}
debs=("$out"/vorteka_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "package: no package in $out" >&2; exit 1; }

check=$(mktemp -d)
trap 'rm -rf "$check"' EXIT
dpkg-deb -x "$deb" "$check"
appstreamcli validate --no-net --explain "$check"/usr/share/metainfo/*.metainfo.xml
# Errors fail; warnings are shown. Run as root (CI), lintian only warns about it.
lintian --fail-on error --info --display-level ">=warning" "$deb"
echo "$deb"
