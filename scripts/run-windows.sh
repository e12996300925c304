#!/usr/bin/env bash
# Sets up, cross-builds the windows preset's Stickvane.exe and starts it under Wine, in a Wine
# prefix of its own (made on first use), on the user's display. Without a display it runs the
# program on a private Xvfb instead, answers the joystick warning a machine without the driver
# shows, saves a screenshot, prints the screenshot's path and stops everything it started.
#   STICKVANE_BUILD_DIR   a build folder of your own to use, as it is configured, instead of
#                         the preset's (build/windows)
#   STICKVANE_SHOT_DELAY  seconds to wait before the screenshot (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/common.sh
. scripts/lib/common.sh

bash scripts/setup-windows.sh

use_build_folder windows
build_target Stickvane --toolchain cmake/mingw-w64-x86_64.cmake -DSTICKVANE_BENCHMARKS=OFF \
  "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=$build/bin"
program="$build/bin/Stickvane.exe"
if [ ! -f "$program" ] || [ ! -f "$build/bin/Hook.dll" ]; then
  echo "run-windows: $program or its Hook.dll was not built" >&2
  exit 1
fi

export WINEPREFIX="$build/run-prefix"
wine_environment

shots="$build/screenshots"
mkdir -p "$shots"
xvfb_pid=""
program_pid=""
cleanup() {
  # Only what was started here: the program and Xvfb by their ids, and the server of this
  # prefix, which ends the prefix's other processes with it.
  [ -z "$program_pid" ] || stop_process "$program_pid"
  if [ -n "$xvfb_pid" ]; then
    timeout 20 wineserver -k 2>/dev/null || true
    stop_process "$xvfb_pid"
  fi
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  start_xvfb "$shots" 1280x1024
  export DISPLAY="$xvfb_display"
  echo "run-windows: no display; running on Xvfb $DISPLAY"
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "run-windows: making the Wine prefix $WINEPREFIX (once; this takes a little while)"
  wineboot -i >"$shots/wineboot.log" 2>&1 ||
    { echo "run-windows: wineboot failed:" >&2; cat "$shots/wineboot.log" >&2; exit 1; }
  # The server that made the prefix ends with it; the program then starts afresh.
  timeout 60 wineserver -w || true
fi

if [ -z "$xvfb_pid" ]; then
  # Hook.dll lies beside the program, where the system looks first.
  exec wine "$program"
fi

start_shown "$shots/stickvane-wine.log" wine "$program"

# Without the virtual joystick driver (as on most machines that build this) the program warns
# at start-up and opens its window once the warning is answered, as a user would with Enter.
# Each wait has a limit; Wine is slow the first time a prefix runs a program.
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
window=""
answered=""
for _ in $(seq 150); do
  window=$(visible '^Stickvane$')
  [ -z "$window" ] || break
  warning=$(visible '^Warning!$')
  # A box takes a moment to go once answered; a second Enter would reach the main window.
  if [ -n "$warning" ] && [ "$warning" != "$answered" ]; then
    answered=$warning
    echo "run-windows: answering the start-up warning"
    # No window manager here: the focus is set directly, and the key goes in through XTEST,
    # which Wine takes like a real keyboard's.
    xdotool windowfocus --sync "$warning" 2>/dev/null || true
    xdotool key Return 2>/dev/null || true
  fi
  kill -0 "$program_pid" 2>/dev/null || { echo "run-windows: the program ended" >&2; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || echo "run-windows: the main window did not show; photographing the screen" >&2
sleep 1 # lets the window finish painting
shot="$shots/stickvane-windows-$(date +%Y%m%d-%H%M%S).png"
import -window root "$shot"
echo "screenshot: $shot"
