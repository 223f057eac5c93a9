#!/usr/bin/env bash
# Random play across the screens, checking after every action that the game's
# rules hold (no board below zero lives, pooled copies all back once off a
# board, no solved puzzle forgotten), with no crash and, on a sanitizer build,
# no report and no leak. Runs go from several ways in, each in a fresh data
# folder continued by a second run on it, until the actions add up.
#   scripts/soak.sh [TOTAL_ACTIONS] [FIRST_SEED] [BINARY]
# TOTAL_ACTIONS defaults to 100000, FIRST_SEED to 1, BINARY to the sanitizer
# build's game when there is one. A failing run prints its seed and command.
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:-100000}
seed=${2:-1}
binary=${3:-}
if [ -z "$binary" ]; then
  binary=build/app/nonogram
  [ -x build-asan/app/nonogram ] && binary=build-asan/app/nonogram
fi
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
per_run=2500
ways=("" "--start-scene Page1" "--start-scene PagePlay --puzzle" "--start-scene PageItem" "--start-scene PageStory"
      "--start-scene PageHowTo" "--start-scene PageComplete --puzzle" "--start-scene PageEpliogue")
done_actions=0
runs=0
start=$(date +%s)
while [ "$done_actions" -lt "$total" ]; do
  way=${ways[$(( seed % ${#ways[@]} ))]}
  if [[ "$way" == *--puzzle ]]; then way="$way $(( (seed * 37) % 180 ))"; fi
  data="$work/data-$seed"
  for pass in 1 2; do
    n=$(( total - done_actions < per_run ? total - done_actions : per_run ))
    [ "$n" -le 0 ] && break
    # shellcheck disable=SC2086
    cmd=("$binary" --headless --data-dir "$data" --soak "$n" --seed "$(( seed * 10 + pass ))" $way)
    rc=0
    "${cmd[@]}" >"$work/out" 2>"$work/err" || rc=$?
    if [ "$rc" -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$work/err"; then
      echo "soak: FAILED with exit code $rc (pass 2 goes on in pass 1's data folder): ${cmd[*]}"
      grep -E '^soak:|^  |^replay:|Sanitizer|runtime error' "$work/err" | head -40
      tail -n 20 "$work/err"
      exit 1
    fi
    played=$(sed -n 's/^soak: \([0-9]*\) actions.*/\1/p' "$work/out")
    screens=$(sed -n 's/^soak: actions by screen: //p' "$work/out")
    echo "soak: seed $seed pass $pass ${way:-plain start}: ${played:-0} actions; $screens"
    done_actions=$(( done_actions + ${played:-0} ))
    runs=$(( runs + 1 ))
    [ "${played:-0}" -eq 0 ] && break
  done
  seed=$(( seed + 1 ))
done
echo "soak: $done_actions actions in $runs runs, $(( $(date +%s) - start )) s, with $binary: every rule held"
