# shellcheck shell=bash
# Helpers of the program tests, sourced. The caller sets case_name, log and (optionally)
# reports, and starts the program with start_program.
: "${case_name:?the test names its case}" "${log:?the test names a log file}"

# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
. "$(dirname "$0")/../../scripts/lib/common.sh"

fail() {
  echo "FAIL ($case_name): $*" >&2
  if [ -n "${reports:-}" ]; then
    echo "last reports:" >&2
    tail -n 3 "$reports" >&2 || true
  fi
  echo "program output:" >&2
  tail -n 20 "$log" >&2 || true
  exit 1
}

# The windows on the X server, whatever the caller's environment says.
export QT_QPA_PLATFORM=xcb

# Keys and buttons left down by a failed case would leak into the next one.
release_all() {
  xdotool keyup Alt_L keyup Control_L keyup Shift_L keyup k mouseup 1 mouseup 2 >/dev/null 2>&1 || true
}

pid=""
stop_program() {
  release_all
  [ -z "$pid" ] || stop_process "$pid"
}
trap stop_program EXIT

# start_program <command...>: in the background, its output in $log, the pointer in the middle.
start_program() {
  release_all
  xdotool mousemove 640 512
  "$@" >"$log" 2>&1 &
  pid=$!
}

# wait_until <seconds> <command...>: retries the command every 50 ms.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The capture window is on show, or gone.
capture_shown() { xdotool search --onlyvisible --name 'Assign joystick button' >/dev/null 2>&1; }
capture_gone() { ! capture_shown; }

# The program started last has ended.
not_running() { ! kill -0 "$pid" 2>/dev/null; }
# The window that has the keyboard is named $1.
focused_is() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }

pointer_is() { [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = "x:$1 y:$2" ]; }
expect_pointer() {  # expect_pointer <x> <y> <what>
  wait_until 3 pointer_is "$1" "$2" ||
    fail "$3: expected the pointer at $1,$2, it is at $(xdotool getmouselocation)"
}

