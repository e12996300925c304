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

for tool in Xvfb xdotool xrandr; do
  command -v "$tool" >/dev/null 2>&1 && continue
  # The fixture itself passes; its tests read the reason and skip (run-on-display.sh). Under
  # CI it fails at once.
  echo "$tool is not installed (scripts/setup-linux.sh installs it)" >"$state/skip"
  (skip_or_fail "$(cat "$state/skip")") || [ $? -eq 77 ] || exit 1
  exit 0
done

start_xvfb "$state" 1280x1024
echo "$xvfb_pid" >"$state/pid"
echo "${xvfb_display#:}" >"$state/display"
echo "Xvfb $xvfb_display (pid $xvfb_pid)"
