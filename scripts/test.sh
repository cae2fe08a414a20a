#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, checks the format and the
# English catalogue, builds and checks the Debian package, runs every test (inside a private
# desktop session),
# then builds and runs the headless tests again under AddressSanitizer + UndefinedBehaviorSanitizer.
# Environment: VORTEKA_SKIP_ASAN=1 skips the sanitizer pass; VORTEKA_SKIP_DEPS=1 skips installs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

[ -n "${VORTEKA_SKIP_DEPS:-}" ] || "$root/scripts/install-deps.sh"

jobs=$(nproc)
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
"$root/scripts/format.sh" --check
# Every text shown to the user is in the English catalogue, and the catalogue holds nothing else.
"$root/scripts/check-translations.sh"

"$root/scripts/build.sh" "$root/build-test" -DVORTEKA_WERROR=ON -DVORTEKA_BUILD_BENCH=ON
# The Debian package, made once and checked (lintian, AppStream); the package tests unpack it.
VORTEKA_DEB=$("$root/scripts/package.sh" "$root/build-test" | tail -n 1)
export VORTEKA_DEB
"$root/scripts/desktop-session.sh" \
  ctest --test-dir "$root/build-test" --output-on-failure --parallel "$jobs" --timeout 300

if [ -z "${VORTEKA_SKIP_ASAN:-}" ]; then
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  build=$root/build-asan
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DVORTEKA_WERROR=ON -DVORTEKA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  fi
  cmake --build "$build" --parallel "$jobs" --target vorteka_headless_tests
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs" -L '^(core|platform)$' --timeout 300
fi

if [ -x "$root/scripts/fuzz.sh" ] && [ -z "${VORTEKA_SKIP_FUZZ:-}" ]; then
  "$root/scripts/fuzz.sh" --ci
fi
echo "test: all passed"
