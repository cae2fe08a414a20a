#!/usr/bin/env bash
# Runs a command inside a private desktop for tests that need a real window system, a tray
# or a sound server: Xvfb + openbox + tint2 (system tray) + PulseAudio with a null sink.
# Everything started here is stopped when the command ends.
# Usage: scripts/desktop-session.sh <command> [args...]
set -uo pipefail

work=$(mktemp -d /tmp/vorteka-desktop-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "${PULSE_STARTED:-}" ] && pulseaudio --kill 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"

if command -v Xvfb >/dev/null 2>&1; then
  display=""
  for n in $(seq 90 130); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  export DISPLAY="$display"
  if command -v openbox >/dev/null 2>&1; then
    openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
    pids+=($!)
  fi
  if command -v tint2 >/dev/null 2>&1; then
    tint2 >"$work/tint2.log" 2>&1 &
    pids+=($!)
  fi
  sleep 0.5
  export VORTEKA_TEST_DESKTOP=1
fi

if command -v pulseaudio >/dev/null 2>&1; then
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  if pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false \
       -n --load="module-null-sink sink_name=vorteka_null" \
       --load="module-native-protocol-unix" >"$work/pulse.log" 2>&1; then
    PULSE_STARTED=1
    export PULSE_SINK=vorteka_null
    export VORTEKA_TEST_AUDIO=1
  fi
fi

"$@"
