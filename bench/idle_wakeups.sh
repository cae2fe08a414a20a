#!/usr/bin/env bash
# Idle wake-ups of the tray program: starts vorteka with a fresh user (default options, window
# hidden once started) inside the private desktop, lets it settle, then counts the voluntary
# context switches of all its threads over one minute.
# Usage: bench/idle_wakeups.sh [BUILD_DIR] [SECONDS] [clock|noclock]   (default build-test, 60, clock)
# "noclock" starts with the desktop clock switched off: its second hand is the one thing that
# moves every second with the default options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-test}
seconds=${2:-60}
clock=${3:-clock}
if [ -z "${VORTEKA_IDLE_INNER:-}" ]; then
  exec env VORTEKA_IDLE_INNER=1 "$root/scripts/desktop-session.sh" "$0" "$build" "$seconds" "$clock"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/vorteka-idle-XXXXXX")
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/Documents/Vorteka"
if [ "$clock" = noclock ]; then
  printf '[FORM_CLOCK]\r\nShowDesktopClock=0\r\n' >"$home/Documents/Vorteka/VortEKA.ini"
fi
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  XDG_DOCUMENTS_DIR=$home/Documents "$build/src/app/vorteka" >/dev/null 2>&1 &
pid=$!
sleep 15 # start-up, the first-run note and the splash; the main window starts hidden

threads() {
  for t in /proc/"$pid"/task/*; do
    printf '%s %s %s\n' "${t##*/}" "$(cat "$t/comm" | tr ' ' '_')" "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status")"
  done
}
threads >"$home/before"
sleep "$seconds"
threads >"$home/after"
# Threads that ended during the minute are left out; threads that began count from 0.
awk -v secs="$seconds" 'NR == FNR { before[$1] = $3; next }
  { d = $3 - ($1 in before ? before[$1] : 0); total += d; printf "  %-8s %-18s %d\n", $1, $2, d }
  END { printf "idle: %d voluntary context switches in %d s (all threads)\n", total, secs }' \
  "$home/before" "$home/after"
