#!/usr/bin/env bash
# What the tray program costs a user: starts vorteka in the private desktop on a data file of N
# Memo (default 10,000, the peers' mix, as the program saves them) and prints how long after the
# start its tray icon sat in the panel, its resident memory once settled, and the processor time
# it used over SECONDS seconds with its main window open (shown through vorteka-opt, as a click
# on the tray would).
# Usage: bench/tray_window.sh [BUILD_DIR] [MEMO] [SECONDS]   (default build-test, 10000, 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-test}
count=${2:-10000}
seconds=${3:-60}
if [ -z "${VORTEKA_TRAY_INNER:-}" ]; then
  exec env VORTEKA_TRAY_INNER=1 "$root/scripts/desktop-session.sh" "$0" "$build" "$count" "$seconds"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/vorteka-tray-XXXXXX")
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/Documents/Vorteka"
"$root/bench/memo_file.py" "$home/Documents/Vorteka/Memo.dat" "$count" saved
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  XDG_DOCUMENTS_DIR=$home/Documents

# The panel's embedded windows: the icon is vorteka's window among them.
tray_icon() {
  local panel
  panel=$(xwininfo -root -tree | awk '/\("tint2" "Tint2"\)/ {print $1; exit}')
  [ -n "$panel" ] && xwininfo -id "$panel" -tree | grep -q '("vorteka" "Vorteka")'
}

start=$(date +%s%N)
"$build/src/app/vorteka" >/dev/null 2>&1 &
pid=$!
until tray_icon; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "vorteka ended before its tray icon showed" >&2
    exit 1
  fi
  if [ $(($(date +%s%N) - start)) -gt 30000000000 ]; then
    echo "no tray icon within 30 s" >&2
    exit 1
  fi
  sleep 0.01
done
echo "tray icon after $((($(date +%s%N) - start) / 1000000)) ms"

sleep 10 # the first-run notes, the splash and the first ticks
"$build/src/app/vorteka-opt" /V
sleep 5
# Processor time of every thread in nanoseconds (the scheduler's own count, finer than the
# hundredths of /proc/PID/stat); a thread that ends meanwhile is left out.
runtime() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d", ns }'; }
before=$(runtime)
sleep "$seconds"
after=$(runtime)
printf 'resident memory %.1f MB\n' "$(awk '/^VmRSS/ {print $2 / 1024}' /proc/"$pid"/status)"
awk -v ns=$((after - before)) -v s="$seconds" \
  'BEGIN { printf "processor time with the window open: %.3f s in %d s (%.3f s a minute)\n", ns / 1e9, s, ns / 1e9 * 60 / s }'
