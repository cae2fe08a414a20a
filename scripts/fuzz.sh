#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz
# and runs each on a copy of its seed corpus.
#
# Usage: scripts/fuzz.sh [--ci] [--seconds N] [--seed N] [target...]
#   --seconds N  run each target for N seconds (default 600)
#   --seed N     libFuzzer's random seed (default: a new one each run; printed)
#   --ci         about one minute in all, shared among the targets, with seed 1: the inputs tried
#                are the same on every machine, so a pass here is a pass in CI (a longer local run
#                with --seed 1 tries the same inputs and more)
#   target       data_file exchange_file ini_file lock_file users_file command_frame line_decoder holiday_file
#                version_page hint_markup ical_file (default: all)
#
# Exits non-zero on any finding; the input that caused it is kept in fuzz/findings/. The committed
# corpus is never changed: new inputs stay in the temporary copy.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
all_targets=(data_file exchange_file ini_file lock_file users_file command_frame line_decoder holiday_file version_page
  hint_markup ical_file)

seconds=600
seed=
ci=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --ci) ci=1 ;;
    --seconds) seconds=${2:?--seconds needs a number}; shift ;;
    --seconds=*) seconds=${1#--seconds=} ;;
    --seed) seed=${2:?--seed needs a number}; shift ;;
    --seed=*) seed=${1#--seed=} ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    -*) echo "fuzz: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1") ;;
  esac
  shift
done
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  [[ " ${all_targets[*]} " == *" $t "* ]] || { echo "fuzz: unknown target $t" >&2; exit 2; }
done
if [ "$ci" = 1 ]; then
  seconds=$(( 60 / ${#targets[@]} ))
  [ "$seconds" -ge 5 ] || seconds=5
  seed=${seed:-1}
fi
case "$seconds" in ''|*[!0-9]*) echo "fuzz: --seconds needs a number" >&2; exit 2 ;; esac
[ -n "$seed" ] || seed=$(( (RANDOM << 15 | RANDOM) + 1 ))
case "$seed" in ''|*[!0-9]*) echo "fuzz: --seed needs a number" >&2; exit 2 ;; esac

command -v clang++ >/dev/null || { echo "fuzz: clang++ is missing (scripts/install-deps.sh)" >&2; exit 1; }

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORTEKA_FUZZ=ON -DVORTEKA_BUILD_TESTS=OFF -DVORTEKA_BUILD_BENCH=OFF
else
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

# Every save of the loaders flushes to disk: run in memory when possible.
work_root=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then work_root=/dev/shm; fi
work=$(mktemp -d "$work_root/vorteka-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

findings="$root/fuzz/findings"
mkdir -p "$findings"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
# A fixed hash seed keeps Qt's containers, and so the coverage, the same from run to run.
export QT_HASH_SEED=0

failed=()
for t in "${targets[@]}"; do
  corpus="$work/corpus-$t"
  mkdir -p "$corpus" "$work/tmp-$t"
  if [ -d "$root/fuzz/corpus/$t" ]; then cp -R "$root/fuzz/corpus/$t/." "$corpus/"; fi
  # An input that runs this long counts as a hang. The iCalendar reader bounds its own work (nesting,
  # line length, rule steps, Memo made), so one input stays well under its few seconds.
  timeout=20
  [ "$t" = ical_file ] && timeout=10
  echo "fuzz: $t for ${seconds}s, seed $seed"
  if ! TMPDIR="$work/tmp-$t" "$build/fuzz/fuzz_$t" -seed="$seed" -max_total_time="$seconds" -timeout="$timeout" \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$t-" "$corpus" >"$work/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 60 "$work/$t.log" >&2
  else
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$work/$t.log" | sed "s/^/fuzz: $t /" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]}; inputs kept in $findings" >&2
  exit 1
fi
echo "fuzz: no findings"
