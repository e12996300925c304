#!/usr/bin/env bash
# exit-status-e2e.sh <program> <work-folder>: the exit status a launcher or script sees. Without
# a display the program says so in one line and ends with 1 (not Qt's abort); a start-up that
# fails for want of its hook library ends with 1 after its warning; the exit button ends it
# with 0; and without /proc (a mount namespace where it is unmounted) the program still finds
# its folder and its library.
set -euo pipefail
program="$1"
work="$2"
case_name=exit-status
mkdir -p "$work"
log="$work/exit-status.log"
export STICKVANE_E2E_REPORTS="$work/exit-status.reports"

# shellcheck source=SCRIPTDIR/e2e-common.sh
. "$(dirname "$0")/e2e-common.sh"

main_window_shown() { xdotool search --onlyvisible --name '^Stickvane$' >/dev/null 2>&1; }
warning_shown() { xdotool search --onlyvisible --name '^Warning!$' >/dev/null 2>&1; }

# expect_status <status> <what>: waits for the program started last to end.
expect_status() {
  local status=0
  wait_until 20 not_running || fail "$2: the program is still running after 20 s"
  wait "$pid" || status=$?
  pid=""
  [ "$status" = "$1" ] || fail "$2: exit status $status, expected $1"
}

# Alt+X, the exit button's accelerator, in the main window.
exit_by_keyboard() {
  wait_until 30 main_window_shown || fail "$1: no main window"
  # The window takes the keyboard as it opens; the first tick follows start-up.
  wait_until 10 test -s "$STICKVANE_E2E_REPORTS" || fail "$1: no report"
  wait_until 10 focused_is Stickvane || fail "$1: the main window never took the keyboard"
  xdotool key alt+x
}

for display in "" ":$((RANDOM % 1000 + 5000))"; do
  status=0
  DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" >"$log" 2>&1 || status=$?
  [ "$status" = 1 ] || fail "display \"$display\": exit status $status, expected 1"
  [ "$(wc -l <"$log")" = 1 ] || fail "display \"$display\": not one line of output"
  grep -q '^stickvane: cannot open display ' "$log" || fail "display \"$display\": no clear line"
done

rm -f "$STICKVANE_E2E_REPORTS"
start_program "$program"
exit_by_keyboard "normal run"
expect_status 0 "the exit button"

# A copy of the program alone in a folder: no libHook.so beside it.
lonely="$work/without-hook"
rm -rf "$lonely"
mkdir -p "$lonely"
cp "$program" "$lonely/"
start_program "$lonely/$(basename "$program")"
wait_until 30 warning_shown || fail "no warning about the missing library"
# The box may still be settling on the screen when it is first seen; focus it until it takes it.
confirm_warning() {
  local warning
  warning=$(xdotool search --onlyvisible --name '^Warning!$' 2>/dev/null | head -n 1)
  [ -n "$warning" ] && xdotool windowfocus "$warning" 2>/dev/null &&
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$warning" ] && xdotool key Return
}
wait_until 10 confirm_warning || fail "the warning box never took the keyboard"
expect_status 1 "missing hook library"
rm -rf "$lonely"

# grep reads to the end: with -q it could leave early, ldd would die of SIGPIPE, and pipefail
# would take the pipe for false.
if ldd "$program" 2>/dev/null | grep libasan >/dev/null; then
  # The address sanitizer's runtime reads its own maps and threads from /proc.
  echo "note: a sanitizer build needs /proc itself; the run without /proc is left out"
elif unshare -m true 2>/dev/null; then
  rm -f "$STICKVANE_E2E_REPORTS"
  # shellcheck disable=SC2016 # $0 is the inner shell's, the program
  start_program unshare -m sh -c 'umount -l /proc && exec "$0"' "$program"
  exit_by_keyboard "without /proc"
  expect_status 0 "without /proc"
else
  echo "note: no mount namespace here; the run without /proc is left out"
fi
# --help and --version answer on the standard output and end with 0, without a window; an
# unknown argument ends with 2 and the usage on the standard error.
status=0
"$program" --help >"$log" 2>"$work/help.err" || status=$?
[ "$status" = 0 ] || fail "--help: exit status $status"
grep -q '^usage: stickvane ' "$log" || fail "--help: no usage"
grep -q -- '--config FILE' "$log" || fail "--help: the options are not named"
grep -q '^Manual: man stickvane' "$log" || fail "--help: the manual is not named"
grep -q '^Profiles: ' "$log" || fail "--help: the profiles folder is not named"
[ ! -s "$work/help.err" ] || fail "--help: wrote to the standard error"
status=0
"$program" --version >"$log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "--version: exit status $status"
grep -Eq '^Stickvane [0-9]+\.[0-9]+\.[0-9]+$' "$log" || fail "--version: $(cat "$log")"
status=0
"$program" --frobnicate >/dev/null 2>"$log" || status=$?
[ "$status" = 2 ] || fail "unknown argument: exit status $status, expected 2"
grep -q "^stickvane: unknown argument '--frobnicate'" "$log" || fail "unknown argument: not said"
grep -q '^usage: stickvane ' "$log" || fail "unknown argument: no usage"

# SIGTERM while the program is still connecting to its display (a display that takes the
# connection and never answers holds it there): it ends cleanly, with 0, not killed by it.
silent_display_ready="$work/silent-display.ready"
silent_display_taken="$work/silent-display.taken"
rm -f "$silent_display_ready" "$silent_display_taken"
# Xlib tries the display's abstract socket first; the server ends when the program lets go.
silent_display=$((RANDOM % 1000 + 7000))
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind("\0/tmp/.X11-unix/X" + sys.argv[1])
server.listen(1)
open(sys.argv[2], "w").close()
client, _ = server.accept()
open(sys.argv[3], "w").close()
while client.recv(4096):
    pass
' "$silent_display" "$silent_display_ready" "$silent_display_taken" &
silent_display_pid=$!
stop_silent_display() { kill "$silent_display_pid" 2>/dev/null || true; }
wait_until 10 test -e "$silent_display_ready" || { stop_silent_display; fail "no silent display"; }
DISPLAY=":$silent_display" "$program" >"$log" 2>&1 &
pid=$!
wait_until 20 test -e "$silent_display_taken" ||
  { stop_silent_display; fail "the program never connected to the display"; }
kill -TERM "$pid"
expect_status 0 "SIGTERM while connecting to the display"
wait "$silent_display_pid" || true

# A signal ignored when the program started stays ignored: under nohup, SIGHUP does nothing.
rm -f "$STICKVANE_E2E_REPORTS"
start_program nohup "$program"
wait_until 30 main_window_shown || fail "nohup: no main window"
ignored=$(awk '/^SigIgn:/ {print $2}' "/proc/$pid/status")
[ $((0x$ignored & 1)) = 1 ] || fail "nohup: SIGHUP is no longer ignored (SigIgn $ignored)"
kill -HUP "$pid"
exit_by_keyboard "after SIGHUP under nohup"
expect_status 0 "after SIGHUP under nohup"

# The X server goes away while the program runs, after a few captures, and a SIGTERM comes at
# the same time, as when a desktop session ends: the program ends with 1 and one line, never
# with a crash in its shutdown.
shared_display=$DISPLAY
lost_xvfb=""
# The server of our own goes too when a round fails.
stop_all() {
  stop_program
  [ -z "$lost_xvfb" ] || stop_process "$lost_xvfb"
}
trap stop_all EXIT
# An X server of our own that takes connections: another server started at the same moment (a
# test run beside this one) may have claimed the display number it chose.
start_own_xvfb() {
  local try
  for try in 1 2 3; do
    start_xvfb "$work/lost-display" 1280x1024 || continue
    lost_xvfb=$xvfb_pid
    DISPLAY=$xvfb_display xdotool getmouselocation >/dev/null 2>&1 && return 0
    echo "note: Xvfb $xvfb_display takes no connection (try $try); another" >&2
    stop_process "$xvfb_pid"
    lost_xvfb=""
  done
  return 1
}
for round in 1 2 3; do
  start_own_xvfb || fail "round $round: no Xvfb of its own"
  export DISPLAY=$xvfb_display
  rm -f "$STICKVANE_E2E_REPORTS"
  start_program "$program"
  wait_until 30 main_window_shown || fail "round $round: no main window"
  wait_until 10 test -s "$STICKVANE_E2E_REPORTS" || fail "round $round: no report"
  xdotool mousemove 314 11 click 1
  for button in 2 3 4; do
    xdotool mousemove 70 $((52 + 43 * (button - 1))) click 1
    wait_until 3 capture_shown || fail "round $round: no capture for joystick button $button"
    xdotool key k
    wait_until 3 capture_gone || fail "round $round: K did not end the capture"
  done
  # SIGTERM: the server closes every connection and removes its socket and lock, so the next
  # server on that display number starts cleanly.
  kill -TERM "$xvfb_pid"
  # The program may already have ended on its lost connection.
  kill -TERM "$pid" 2>/dev/null || true
  expect_status 1 "round $round: the display went away"
  if grep -Eq 'Segmentation|Aborted|AddressSanitizer|runtime error' "$log"; then
    fail "round $round: the program crashed"
  fi
  [ "$(grep -Ec 'X server|X11 connection' "$log")" = 1 ] ||
    fail "round $round: not one line about the lost display"
  stop_process "$xvfb_pid"
  lost_xvfb=""
  export DISPLAY=$shared_display
done

echo "ok: exit status"
