#!/usr/bin/env bash
# wayland-program-e2e.sh <program> <work-folder>: the program as a native Wayland client on
# weston's headless backend (pixman renderer), with a Wayland session's environment and no X
# server: it starts, its window is drawn (weston's screenshooter takes the screen, kept in the
# work folder), and SIGTERM ends it cleanly (exit status 0). Two runs: as the session chooses
# (the kernel input source; a machine whose /dev/input holds no readable mouse shows the
# start-up notice), and with --input=x11, which finds no X server, installs no hook and so
# shows the main window at once.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
. "$(dirname "$0")/../../scripts/lib/common.sh"
program="$1"
work="$2"
fail() { test_failed wayland "$*" "$work/program.log" 20 "$work/weston.log" 10; }
require_tools setup-linux.sh weston weston-screenshooter convert
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
  skip_or_fail "Qt's Wayland platform is not installed (scripts/setup-linux.sh installs qt6-wayland)"

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
socket="stickvane-e2e-$$"

weston_pid=""
program_pid=""
cleanup() {
  [ -z "$program_pid" ] || kill -KILL "$program_pid" 2>/dev/null || true
  if [ -n "$weston_pid" ]; then
    stop_process "$weston_pid"
    wait "$weston_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# --debug lets the screenshooter in; the headless backend draws only with a renderer named.
weston --backend=headless-backend.so --socket="$socket" --use-pixman --width=1024 \
  --height=768 --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended at start"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston made no socket"

# Pixels of the window background Qt's Fusion style paints (#efefef) in a screenshot.
window_pixels() {
  convert "$1" -fill black +opaque "#efefef" -fill white -opaque "#efefef" \
    -format "%[fx:round(mean*w*h)]" info:
}

# run_case <name> <least window pixels> <argument...>
run_case() {
  local name=$1 least=$2
  shift 2
  env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
    STICKVANE_E2E_REPORTS="$work/$name.reports" "$program" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  # Start-up over the share of a busy machine: the window comes within a few seconds.
  local shot="" pixels=0 shots
  for _ in $(seq 20); do
    sleep 1
    kill -0 "$program_pid" 2>/dev/null || fail "$name: the program ended by itself"
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && WAYLAND_DISPLAY="$socket" timeout 10 weston-screenshooter) ||
      fail "weston-screenshooter failed"
    shots=("$work"/wayland-screenshot-*.png)
    shot=${shots[0]}
    pixels=$(window_pixels "$shot")
    [ "$pixels" -ge "$least" ] && break
  done
  mv "$shot" "$work/$name.png"
  [ "$pixels" -ge "$least" ] || fail "$name: only $pixels window pixels in $work/$name.png"

  kill -TERM "$program_pid"
  local status=0
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "$name: the program did not end on SIGTERM"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "$name: exit status $status after SIGTERM"
  echo "ok: $name ($pixels window pixels, $work/$name.png)"
}

# A notice box at least, whatever /dev/input holds; the main window is 600 x 400 and more.
run_case session 20000
run_case main-window 150000 --input=x11
[ -s "$work/main-window.reports" ] || fail "main-window: the emulation sent no report"
