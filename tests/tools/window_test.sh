#!/usr/bin/env bash
# Runs the real game in a real window, works its menu with the mouse, and sees it answer.
# Run it under xvfb-run, with the folder of the programs as its argument.
set -euo pipefail
programs=$1
# Under the sanitizers, what the system's libraries keep is not the game's leak.
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/system_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
scratch=$(mktemp -d)
store=$scratch/store.sqlite
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*" >&2; cat "$scratch/log" >&2; exit 1; }

# playtest knows where the controls lie, so the test does not depend on the menu's layout.
mapfile -t points < <("$programs/playtest" 2>/dev/null <<'SCRIPT'
where @OpenOptionsPanel
tap @OpenOptionsPanel
wait 0.5
where "Deutsch"
where @CloseOptionsPanel
tap @CloseOptionsPanel
wait 0.5
where @QuitButton
tap @QuitButton
wait 0.5
where @QuitComplete
SCRIPT
)

# Chooses German and quits, with a pause between the clicks. It tells whether the game did both.
play() {
  "$programs/onair" --store "$store" >"$scratch/log" 2>&1 &
  local game=$! window point
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^On Air$') || fail "no window opened"

  # Without a display the second copy's box cannot open and wait for a click; its reason is in the log too.
  env -u DISPLAY "$programs/onair" --store "$store" 2>"$scratch/second" && fail "a second copy started on the same store"
  grep -q "already running" "$scratch/second" || fail "a second copy gave no reason"

  sleep "$1"
  for point in "${points[@]}"; do
    sleep "$1"
    xdotool mousemove --window "$window" $point click 1 || break
  done
  timeout "$(($1 * 3))" tail --pid="$game" -s 0.1 -f /dev/null || kill -KILL "$game"
  wait "$game" && "$programs/playtest" --store "$store" <<<"expect key language == german" >>"$scratch/log" 2>&1
}

# On a busy machine a panel may not have opened by the next click, so a slower player tries again.
play 1 || play 3 || play 8 || fail "the game did not answer the mouse"

env -u DISPLAY SDL_VIDEODRIVER=dummy "$programs/onair" --store "$store" 2>"$scratch/log" && fail "it ran without graphics"
grep -q "OpenGL ES 3.0" "$scratch/log" || fail "the lack of graphics was not explained"
