#!/usr/bin/env bash
# Sets up, builds the linux preset and starts Stickvane on the user's display. Without a display
# it runs the program on a private Xvfb instead, saves a screenshot after a moment, prints the
# screenshot's path and stops both again.
#   STICKVANE_BUILD_DIR   a build folder of your own to use, as it is configured, instead of
#                         the preset's (build/linux)
#   STICKVANE_SHOT_DELAY  seconds to wait before the screenshot (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/common.sh
. scripts/lib/common.sh

bash scripts/setup.sh
bash scripts/setup-linux.sh

use_build_folder linux
build_target stickvane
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
  [ -z "$program_pid" ] || stop_process "$program_pid"
  [ -z "$xvfb_pid" ] || stop_process "$xvfb_pid"
}
trap cleanup EXIT

start_xvfb "$shots" 1280x1024
export DISPLAY="$xvfb_display"
echo "run-linux: no display; running on Xvfb $DISPLAY"

start_shown "$shots/stickvane.log" "$program"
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
