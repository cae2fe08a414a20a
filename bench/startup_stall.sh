#!/usr/bin/env bash
# How long the main program's event loop stalls while it starts on a large list: starts vorteka
# in the private desktop on a data file of N Memo (default 100,000, the peers' mix) and, from the
# moment its command socket appears, sends it a harmless request (a command code nobody knows,
# answered 0) every 20 ms for SECONDS seconds. Prints when the socket appeared, the longest
# answer time and every answer slower than 50 ms: a stall of the window, the tray and the
# commands of vorteka-opt alike.
# Usage: bench/startup_stall.sh [BUILD_DIR] [MEMO] [SECONDS] [stale|saved|shuffled]
#        (default build-test, 100000, 15, stale)
# "stale": the recurring Memo are still at a first date in the past, so start-up catches up and
# lists every one of them (a list imported, or a computer off for a long time), in no order; "saved":
# they are at their next date and in time order, as the program saves them; "shuffled": the same
# dates in no order (a list imported, or written by another program).
# ADD_AT=S: at S seconds, also adds a Memo to the running program with vorteka-cli, as a script
# would, and prints how long the tool waited for it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-test}
count=${2:-100000}
seconds=${3:-15}
dates=${4:-stale}
if [ -z "${VORTEKA_STALL_INNER:-}" ]; then
  exec env VORTEKA_STALL_INNER=1 "$root/scripts/desktop-session.sh" "$0" "$build" "$count" "$seconds" "$dates"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/vorteka-stall-XXXXXX")
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/Documents/Vorteka"
"$root/bench/memo_file.py" "$home/Documents/Vorteka/Memo.dat" "$count" "$dates"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  XDG_DOCUMENTS_DIR=$home/Documents
"$build/src/app/vorteka" >/dev/null 2>&1 &
pid=$!
python3 - "$XDG_RUNTIME_DIR/vorteka" "$seconds" "$build/src/app/vorteka-cli" "${ADD_AT:-}" <<'PY'
import glob, socket, struct, subprocess, sys, time
folder, seconds, cli = sys.argv[1], float(sys.argv[2]), sys.argv[3]
add_at = float(sys.argv[4]) if sys.argv[4] else None
start = time.monotonic()
frame = b'VKQV' + struct.pack('<I', 0x7ffe)
path = None
while time.monotonic() - start < seconds and path is None:
    found = glob.glob(folder + '/cmd-*')
    path = found[0] if found else None
    time.sleep(0.005)
if path is None:
    sys.exit('no command socket within %g s' % seconds)
print('command socket after %.2f s' % (time.monotonic() - start))
worst, slow, asked = 0.0, [], 0
while time.monotonic() - start < seconds:
    t0 = time.monotonic()
    try:
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.settimeout(30)
        s.connect(path)
        s.sendall(frame)
        answer = b''
        while len(answer) < 8:
            part = s.recv(8 - len(answer))
            if not part:
                break
            answer += part
        s.close()
    except OSError as e:
        print('request failed: %s' % e)
        break
    rtt = time.monotonic() - t0
    if add_at is not None and t0 - start >= add_at:
        a0 = time.monotonic()
        done = subprocess.run([cli, 'add', '--date', '2031-01-07', '--time', '10:00', '--message',
                               'aggiunto'], capture_output=True)
        print('vorteka-cli add at %.2f s: %.0f ms, exit code %d' % (a0 - start, (time.monotonic() - a0) * 1000,
                                                                   done.returncode))
        add_at = None
    asked += 1
    worst = max(worst, rtt)
    if rtt > 0.05:
        slow.append((t0 - start, rtt))
    time.sleep(0.02)
for at, rtt in slow:
    print('  at %6.2f s: answered in %4.0f ms' % (at, rtt * 1000))
print('%d requests, longest answer %.0f ms, %d over 50 ms' % (asked, worst * 1000, len(slow)))
PY
