#!/usr/bin/env bash
# Runs a command inside a private desktop for tests that need a real window system, a tray
# or a sound server: Xvfb + openbox + tint2 (system tray) + PulseAudio with a null sink, and a
# session D-Bus of its own. Everything started here is stopped when the command ends, and it
# all keeps its files in one temporary folder (also when run as root, as CI does), so the
# real home folder and the machine's own desktop are never touched.
# Whatever cannot be started is left out: DISPLAY / VORTEKA_TEST_DESKTOP are exported only when
# the X server is up, PULSE_SERVER / VORTEKA_TEST_AUDIO only when the sound server is, and the
# tests skip what they cannot do.
# Usage: scripts/desktop-session.sh <command> [args...]; exits with the command's exit code.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 <command> [args...]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vorteka-desktop-XXXXXX") || exit 1
pids=()
pulse_pidfile=""
cleanup() {
  if [ -n "$pulse_pidfile" ] && [ -s "$pulse_pidfile" ]; then
    kill "$(cat "$pulse_pidfile")" 2>/dev/null
  fi
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The desktop's own programs get a home of their own: as root they would otherwise write
# their configuration and cookies into /root.
desk_home="$work/home"
mkdir -p "$desk_home/.config" "$desk_home/.cache"
desk_env=(env HOME="$desk_home" XDG_CONFIG_HOME="$desk_home/.config" XDG_CACHE_HOME="$desk_home/.cache")

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"

# A session bus of our own, so nothing autolaunches a bus that would outlive the session.
if command -v dbus-daemon >/dev/null 2>&1; then
  dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    --print-address=1 >"$work/bus.address" 2>"$work/dbus.log" &
  pids+=($!)
  for _ in $(seq 1 50); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
  if [ -s "$work/bus.address" ]; then
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
  fi
fi

unset DISPLAY
if command -v Xvfb >/dev/null 2>&1; then
  # Xvfb picks a free display itself and writes its number once it accepts clients.
  "${desk_env[@]}" Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null; then
    export DISPLAY=":$(head -n 1 "$work/display")"
    if command -v openbox >/dev/null 2>&1; then
      "${desk_env[@]}" openbox >"$work/openbox.log" 2>&1 &
      pids+=($!)
    fi
    if command -v tint2 >/dev/null 2>&1; then
      "${desk_env[@]}" tint2 >"$work/tint2.log" 2>&1 &
      pids+=($!)
    fi
    sleep 1 # let the window manager and the tray take their places
    export VORTEKA_TEST_DESKTOP=1
  else
    echo "desktop-session: Xvfb did not start; window tests will skip" >&2
  fi
fi

if command -v pulseaudio >/dev/null 2>&1; then
  pulse_dir="$XDG_RUNTIME_DIR/pulse"
  mkdir -m 0700 -p "$pulse_dir"
  # Clients must never spawn a daemon of their own (one that would outlive this script).
  printf 'autospawn = no\n' >"$work/pulse-client.conf"
  export PULSE_CLIENTCONFIG="$work/pulse-client.conf"
  # The socket lies in a 0700 folder, so anonymous access to it is still this user's only;
  # it spares the clients the cookie, which they would look for in their own (sandboxed) home.
  if "${desk_env[@]}" PULSE_RUNTIME_PATH="$pulse_dir" PULSE_STATE_PATH="$desk_home/pulse" \
       pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false --disallow-exit \
       --use-pid-file=yes -n \
       --load="module-null-sink sink_name=vorteka_null" \
       --load="module-native-protocol-unix auth-anonymous=1 socket=$pulse_dir/native" \
       >"$work/pulse.log" 2>&1; then
    pulse_pidfile="$pulse_dir/pid"
    export PULSE_SERVER="unix:$pulse_dir/native"
    export PULSE_SINK=vorteka_null
    export VORTEKA_TEST_AUDIO=1
  else
    echo "desktop-session: PulseAudio did not start; sound tests will skip" >&2
  fi
fi

"$@"
