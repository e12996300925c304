#!/usr/bin/env bash
# motion-e2e.sh <program> <game> <work-folder> <mode>: the stick in a game that takes the pointer.
# A stand-in game grabs the pointer and puts it back in its middle after every motion, as games
# in mouse look do; the user moves the mouse 200 counts to the right (xdotool's relative move).
# The program runs with its default preset (mouse X: roll +100 %) and stick.mode=<mode>:
#   pointer  the stick follows the pointer, which the game keeps in the middle: it stays centred
#   hold     the stick follows the mouse's motion and stays where it left it
#   spring   it follows the motion, then returns to within 1 % of the centre
# A report line is "roll pitch throttle yaw b1b2b3b4b5b6b7b8"; the screen is 1280 x 1024.
set -euo pipefail
program="$1"
game="$2"
work="$3"
mode="$4"
case_name="motion-$mode"

mkdir -p "$work"
reports="$work/$case_name.reports"
log="$work/$case_name.log"
rm -f "$reports"

# shellcheck source=SCRIPTDIR/e2e-common.sh
. "$(dirname "$0")/e2e-common.sh"

reports_at_least() { [ "$(wc -l <"$reports")" -ge "$1" ]; }
roll() { tail -n 1 "$reports" 2>/dev/null | awk '{print $1}'; }
roll_is() { [ "$(roll)" = "$1" ]; }
roll_near() { # roll_near <value> <tolerance>
  local now
  now=$(roll)
  [ -n "$now" ] && [ $((now > $1 ? now - $1 : $1 - now)) -le "$2" ]
}

# The default preset as the program writes it, and the stick's mode.
config="$work/$case_name.qvx"
{
  default_preset_config 10
  printf '[response]\r\nstick.mode=%s\r\nstick.return=300\r\n' "$mode"
} >"$config"

game_pid=""
stop_all() {
  stop_program
  [ -z "$game_pid" ] || stop_process "$game_pid"
}
trap stop_all EXIT

export STICKVANE_E2E_REPORTS="$reports"
# A line for every tick, so that ticks can be counted while the stick stays still.
export STICKVANE_E2E_EVERY_REPORT=1
start_program "$program" --config "$config"
wait_until 20 test -s "$reports" || fail "no report"
wait_until 3 roll_is 16384 || fail "the stick does not start centred: $(roll)"

ready="$work/$case_name.game-ready"
rm -f "$ready"
"$game" "$ready" >"$work/$case_name.game.log" 2>&1 &
game_pid=$!
wait_until 10 test -s "$ready" || fail "the stand-in game did not take the pointer"

# The highest roll of the reports since line $1: every report makes a line.
highest_roll_since() { tail -n +"$1" "$reports" | awk 'NF == 5 && $1 > m {m = $1} END {print m + 0}'; }
highest_roll_at_least() { [ "$(highest_roll_since "$1")" -ge "$2" ]; }

# 200 counts to the right: 200 / 1280 of the screen, 5120 steps of roll from the centre.
moved_from=$(($(wc -l <"$reports") + 1))
xdotool mousemove_relative -- 200 0
case "$mode" in
  pointer)
    # The game has the pointer back in the middle at once; the stick never leaves the centre
    # for long. A tick may have caught the pointer before the game's warp: the last one counts.
    after=$(($(wc -l <"$reports") + 10))
    wait_until 5 reports_at_least "$after" || fail "the reports stopped"
    roll_near 16384 200 || fail "the stick left the centre although the game holds the pointer"
    ;;
  hold)
    wait_until 3 roll_is 21504 || fail "the stick does not follow the motion: $(roll)"
    held_from=$(wc -l <"$reports")
    wait_until 5 reports_at_least $((held_from + 10)) || fail "the reports stopped"
    roll_is 21504 || fail "the stick did not stay where the motion left it: $(roll)"
    ;;
  spring)
    # A return time of 300 ms: the first report after the move has the stick a quarter of the
    # way out or more even when that report came 600 ms late, as on a loaded machine (each
    # report is a line, so none is missed); within two seconds it is back within 1 % of the
    # half range.
    wait_until 3 highest_roll_at_least "$moved_from" 17664 ||
      fail "the stick does not follow the motion: at most $(highest_roll_since "$moved_from")"
    wait_until 5 roll_near 16384 164 || fail "the stick does not spring back: $(roll)"
    ;;
  *)
    fail "unknown mode"
    ;;
esac
echo "ok: $case_name"
