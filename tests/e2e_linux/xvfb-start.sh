#!/usr/bin/env bash
# xvfb-start.sh <state-folder>: starts Xvfb on a free display for the tests of this folder and
# leaves its display number and process id in the state folder. Where Xvfb, xdotool or
# xrandr is missing, it leaves the reason instead, so the tests say "skipped" (under CI they fail).
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
. "$(dirname "$0")/../../scripts/lib/common.sh"
state="$1"
mkdir -p "$state"
rm -f "$state/display" "$state/pid" "$state/skip"

# A missing tool: the fixture itself passes and its tests read the reason and skip
# (run-on-display.sh); under CI it fails at once.
status=0
(require_tools setup-linux.sh Xvfb xdotool xrandr) 2>"$state/skip" || status=$?
if [ "$status" -ne 0 ]; then
  cat "$state/skip" >&2
  [ "$status" -eq 77 ] || exit 1
  sed -i 's/^skipped: //' "$state/skip"
  exit 0
fi
rm -f "$state/skip"

start_xvfb "$state" 1280x1024
echo "$xvfb_pid" >"$state/pid"
echo "${xvfb_display#:}" >"$state/display"
echo "Xvfb $xvfb_display (pid $xvfb_pid)"
