#!/usr/bin/env bash
# Lets the monkey play from each start, on many seeds, and then looks for a way back to walking. A run fails
# on a crash, a sanitizer's report, a failed command or a hang.
#
#   tests/faults/monkey.sh [--build DIR] [--seeds FIRST-LAST] [--seconds N] [--jobs N] [START...]
#
# The build is build/sanitize by default (./check --sanitize makes it); START is home, street, bag or live.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$here/../../build/sanitize
seeds=1-20
seconds=600
jobs=4
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -*) sed -n '2,7s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    *) break ;;
  esac
done
starts=("${@:-home street bag live}")
read -ra starts <<<"${starts[*]}"
playtest=$(realpath "$build/playtest")
logs=$(mktemp -d /tmp/monkey-XXXXXX)
export LSAN_OPTIONS="suppressions=$here/../tools/system_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Each run gets three times the game's seconds of the clock, and a minute to start.
one_run() {
  local seed=$1 start=$2 log="$logs/$2-$1.log" began=$SECONDS status=0
  printf 'include %s\nmonkey %s\nway-out\n' "$here/$start.play" "$seconds" >"$logs/$start-$seed.play"
  timeout --kill-after=10 $((seconds * 3 + 60)) "$playtest" --seed "$seed" "$logs/$start-$seed.play" \
    >"$log" 2>&1 || status=$?
  local verdict="ok"
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then verdict="HANG"; fi
  if grep -qE 'runtime error|Sanitizer' "$log"; then verdict="REPORT"; fi
  if [ "$verdict" = ok ] && [ "$status" != 0 ]; then verdict="FAILED ($status)"; fi
  printf '%-6s seed %-3s %-12s %4ss  %s\n' "$start" "$seed" "$verdict" $((SECONDS - began)) \
    "$(grep -oE 'walking again after .{0,60}|cannot walk.{0,60}|\.play:[0-9]+: .{0,80}' "$log" | tail -1)"
}
export -f one_run
export here logs seconds playtest

for seed in $(seq "${seeds%-*}" "${seeds#*-}"); do
  for start in "${starts[@]}"; do echo "$seed $start"; done
done | xargs -P "$jobs" -L 1 bash -c 'one_run "$@"' _ | tee "$logs/summary"
if grep -qvE '^[a-z]+ +seed [0-9]+ +ok ' "$logs/summary"; then
  echo "Logs are in $logs"
  exit 1
fi
rm -r "$logs"
