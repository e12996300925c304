#!/usr/bin/env bash
# Sets up, builds the linux preset and starts Stickvane on the user's display. Without a display
# it runs the program on a private Xvfb instead, saves a screenshot after a moment, prints the
# screenshot's path and stops both again.
#   STICKVANE_BUILD_DIR   a build folder of your own to use, as it is configured, instead of
#                         the preset's (build/linux)
#   STICKVANE_SHOT_DELAY  seconds to wait before the screenshot (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/private-xvfb.sh

bash scripts/setup.sh
bash scripts/setup-linux.sh

if [ -n "${STICKVANE_BUILD_DIR:-}" ]; then
  build="$STICKVANE_BUILD_DIR"
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" --target stickvane
else
  build=build/linux
  cmake --preset linux
  cmake --build --preset linux --target stickvane
fi
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
program="$build/bin/stickvane"
[ -x "$program" ] || { echo "run-linux: $program was not built" >&2; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

shots="$build/screenshots"
mkdir -p "$shots"
shot="$shots/stickvane-$(date +%Y%m%d-%H%M%S).png"
xvfb_pid=""
program_pid=""
cleanup() {
  # Only the two processes started here, by their ids.
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

start_private_xvfb "$shots/xvfb.log"
echo "run-linux: no display; running on Xvfb $DISPLAY"

"$program" >"$shots/stickvane.log" 2>&1 &
program_pid=$!
sleep "${STICKVANE_SHOT_DELAY:-4}"
kill -0 "$program_pid" 2>/dev/null || {
  echo "run-linux: the program ended early:" >&2
  cat "$shots/stickvane.log" >&2
  exit 1
}
import -window root "$shot"
echo "screenshot: $shot"

# Without /dev/uinput access (as on most build machines) the start-up warning stands in front
# of the window: answer it as a user would and show the window too.
warning=$(xdotool search --onlyvisible --name '^Warning!$' 2>/dev/null | head -1 || true)
if [ -n "$warning" ]; then
  xdotool windowfocus "$warning" key Return 2>/dev/null || true
  sleep 1
  window_shot="${shot%.png}-window.png"
  import -window root "$window_shot"
  echo "screenshot: $window_shot"
fi
