#!/usr/bin/env bash
# The year agenda of vorteka-cli side by side with remind and calcurse (when installed), over the
# same reminders: 40 % single Memo within the coming year, 20 % weekly, 20 % monthly, 10 % yearly,
# 10 % daily. Runs alternate between the programs; each figure is the median of the runs, peak
# memory from /usr/bin/time -v when present, else from the kernel's accounting of the child.
#
# Usage: bench/peers.sh [build-dir] [counts...]   (default: build 1000 10000; 7 runs, RUNS=n)
# Also times "vorteka-cli next" on 100,000 Memo against "wc -l" of the same file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000)
cli="$build/src/app/vorteka-cli"
[ -x "$cli" ] || cli=$(find "$build" -name vorteka-cli -type f -perm -u+x | head -1)
[ -x "$cli" ] || { echo "vorteka-cli not found under $build: build it first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

VORTEKA_BENCH_DIR="$root/bench" exec python3 - "$cli" "$work" "${RUNS:-7}" "${counts[@]}" <<'PY'
import os, shutil, statistics, subprocess, sys, time
sys.path.insert(0, os.environ['VORTEKA_BENCH_DIR'])
from memo_file import reminders, write_vorteka

cli, work, runs, counts = sys.argv[1], sys.argv[2], int(sys.argv[3]), [int(c) for c in sys.argv[4:]]
has_time = os.access('/usr/bin/time', os.X_OK)


def write_remind(path, items):
    with open(path, 'w') as f:
        for kind, day, h, m, text in items:
            at = 'AT %02d:%02d MSG %s' % (h, m, text)
            if kind == 'single':
                f.write('REM %s %s\n' % (day.isoformat(), at))
            elif kind == 'weekly':
                f.write('REM %s *7 %s\n' % (day.isoformat(), at))
            elif kind == 'monthly':
                f.write('REM %d %s\n' % (day.day, at))
            elif kind == 'yearly':
                f.write('REM %d %s %s\n' % (day.day, day.strftime('%b'), at))
            else:
                f.write('REM %s\n' % at)


def write_calcurse(folder, items):
    os.makedirs(folder, exist_ok=True)
    rule = {'single': '', 'weekly': ' {1W}', 'monthly': ' {1M}', 'yearly': ' {1Y}', 'daily': ' {1D}'}
    with open(os.path.join(folder, 'apts'), 'w') as f:
        for kind, day, h, m, text in items:
            when = '%s @ %02d:%02d' % (day.strftime('%m/%d/%Y'), h, m)
            f.write('%s -> %s%s |%s\n' % (when, when, rule[kind], text))
    open(os.path.join(folder, 'todo'), 'w').close()


def measure(cmd, env):
    """Wall seconds and peak resident kilobytes of one run, its output thrown away."""
    if has_time:
        start = time.perf_counter()
        done = subprocess.run(['/usr/bin/time', '-v'] + cmd, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, env=env, text=True)
        wall = time.perf_counter() - start
        rss = [l for l in done.stderr.splitlines() if 'Maximum resident set size' in l]
        return wall, int(rss[-1].split(':')[1]) if rss else 0, done.returncode
    start = time.perf_counter()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    return time.perf_counter() - start, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def compare(title, programs, env):
    results = {name: ([], []) for name, _ in programs}
    for _ in range(runs):
        for name, cmd in programs:
            wall, rss, code = measure(cmd, env)
            if code != 0:
                sys.exit('%s failed (status %d): %s' % (name, code, ' '.join(cmd)))
            results[name][0].append(wall)
            results[name][1].append(rss)
    print('\n%s (median of %d runs)' % (title, runs))
    print('  %-12s %10s %12s' % ('program', 'seconds', 'peak RSS MB'))
    medians = {}
    for name, _ in programs:
        wall, rss = statistics.median(results[name][0]), statistics.median(results[name][1])
        medians[name] = (wall, rss)
        print('  %-12s %10.3f %12.1f' % (name, wall, rss / 1024.0))
    return medians


env = dict(os.environ, HOME=os.path.join(work, 'home'), LC_ALL=os.environ.get('LC_ALL', 'C.UTF-8'))
os.makedirs(os.path.join(env['HOME'], 'Documents'), exist_ok=True)
peers = [p for p in ('remind', 'calcurse') if shutil.which(p)]
if len(peers) < 2:
    print('not installed, left out: %s' % ', '.join(p for p in ('remind', 'calcurse') if p not in peers))

# What any run of vorteka-cli holds before it reads a Memo (Qt, the libraries): an empty list's agenda.
empty = os.path.join(work, 'Memo0.dat')
write_vorteka(empty, [])
start_rss = compare('Year agenda, no reminders (the start of the process)',
                    [('vorteka-cli', [cli, '--data', empty, 'agenda', '--days', '366'])], env)['vorteka-cli'][1]

for n in counts:
    items = reminders(n)
    data = os.path.join(work, 'Memo%d.dat' % n)
    write_vorteka(data, items)
    programs = [('vorteka-cli', [cli, '--data', data, 'agenda', '--days', '366'])]
    if 'remind' in peers:
        rem = os.path.join(work, 'r%d.rem' % n)
        write_remind(rem, items)
        programs.append(('remind', ['remind', '-s12', rem]))
    if 'calcurse' in peers:
        folder = os.path.join(work, 'calcurse%d' % n)
        write_calcurse(folder, items)
        programs.append(('calcurse', ['calcurse', '-D', folder, '-r365']))
    m = compare('Year agenda, %d reminders' % n, programs, env)
    if len(programs) > 1:
        fastest = min((m[name][0], name) for name, _ in programs[1:])
        print('  vorteka-cli / %s (the faster peer): time %.3f, peak RSS vs file %.1fx (file %.1f MB)' % (
            fastest[1], m['vorteka-cli'][0] / fastest[0], m['vorteka-cli'][1] * 1024.0 / os.path.getsize(data),
            os.path.getsize(data) / 1e6))
    print('  vorteka-cli peak RSS above the start of the process: %.1f MB' % ((m['vorteka-cli'][1] - start_rss) / 1024.0))

big = os.path.join(work, 'Memo100000.dat')
write_vorteka(big, reminders(100000))
m = compare('Next Memo, 100000 Memo (%.1f MB file)' % (os.path.getsize(big) / 1e6),
            [('vorteka-cli', [cli, '--data', big, 'next']), ('wc -l', ['wc', '-l', big])], env)
print('  vorteka-cli next / wc -l: time %.1fx, peak RSS vs file %.1fx' % (
    m['vorteka-cli'][0] / m['wc -l'][0], m['vorteka-cli'][1] * 1024.0 / os.path.getsize(big)))
PY
