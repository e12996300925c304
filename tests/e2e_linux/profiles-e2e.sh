#!/usr/bin/env bash
# profiles-e2e.sh <program> <work-folder>: per-game profiles on $DISPLAY. The program starts with
# --config (the default preset with 30 wheel steps); the profiles folder holds a profile for a
# copy of sleep named after a game, and one for "Sim.exe", which a process brings whose command
# line names Z:\games\Sim.exe, as Wine's do. Each game's start must bring its profile within two
# seconds (the checks allow three), its end the settings before; the caption says which profile
# is in force. A launcher that execs the game seconds after it started brings the profile too.
set -euo pipefail
program="$1"
work="$2"
case_name=profiles

mkdir -p "$work"
log="$work/$case_name.log"
reports="$work/$case_name.reports"
rm -f "$reports"
window="$work/$case_name.window"
rm -f "$window"

# shellcheck source=SCRIPTDIR/e2e-common.sh
. "$(dirname "$0")/e2e-common.sh"

export XDG_CONFIG_HOME="$work/$case_name-config"
profiles="$XDG_CONFIG_HOME/stickvane/profiles"
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$profiles"

write_config() {  # write_config <file> <wheel steps>
  default_preset_config "$2" >"$1"
}
game=stickvane-e2e-game
write_config "$work/$case_name-start.qvx" 30
write_config "$profiles/$game.qvx" 41
write_config "$profiles/sim.EXE.qvx" 42

window_line() { grep "^$1 " "$window" 2>/dev/null | head -n 1; }
caption_is() { [ "$(window_line caption)" = "caption $1" ]; }
# The wheel step count is the settings' 73rd value.
steps() { window_line settings | awk '{print $74}'; }
steps_are() { [ "$(steps)" = "$1" ]; }
expect() {  # expect <steps> <caption> <what>
  wait_until 3 steps_are "$1" || fail "$3: the wheel steps read $(steps), not $1"
  caption_is "$2" || fail "$3: the caption reads \"$(window_line caption)\""
}

game_pid=""
stop_all() {
  stop_program
  [ -z "$game_pid" ] || stop_process "$game_pid"
}
trap stop_all EXIT

# Joystick button 1 (the middle mouse button in both settings) is the fifth field's first digit.
button1() { tail -n 1 "$reports" 2>/dev/null | awk '{print substr($5, 1, 1)}'; }
button1_is() { [ "$(button1)" = "$1" ]; }

export STICKVANE_E2E_REPORTS="$reports"
export STICKVANE_E2E_WINDOW="$window"
start_program "$program" --config "$work/$case_name-start.qvx"
wait_until 10 test -s "$window" || fail "no window state"
expect 30 Stickvane "at start"

# The switch lets go of the held button for one report; the profile presses it again.
xdotool mousedown 2
wait_until 3 button1_is 1 || fail "the middle button does not press joystick button 1"
before=$(wc -l <"$reports")
cp "$(command -v sleep)" "$work/$game"
"$work/$game" 60 &
game_pid=$!
expect 41 "Stickvane - $game" "the game started"
wait_until 3 button1_is 1 || fail "the button is not pressed again after the switch"
tail -n +$((before + 1)) "$reports" | awk '{print substr($5, 1, 1)}' | grep -q 0 ||
  fail "no report with the button up at the switch"
xdotool mouseup 2
stop_process "$game_pid"
game_pid=""
expect 30 Stickvane "the game ended"

# Wine names the Windows program first on its command line.
bash -c 'exec -a "Z:\\games\\Sim.exe" sleep 60' &
game_pid=$!
expect 42 "Stickvane - sim.EXE" "the Windows game started"
stop_process "$game_pid"
game_pid=""
expect 30 Stickvane "the Windows game ended"

# A launcher's wrapper that becomes the game after the program has looked at it three times.
bash -c "sleep 3; exec '$work/$game' 60" &
game_pid=$!
wait_until 8 steps_are 41 || fail "the game a launcher became never brought its profile"
expect 41 "Stickvane - $game" "the game a launcher became"
stop_process "$game_pid"
game_pid=""
expect 30 Stickvane "the launcher's game ended"
echo "ok: $case_name"
