#!/usr/bin/env bash
# run-on-display.sh <state-folder> <command...>: runs the command on the Xvfb of the fixture,
# or says why it cannot (exit 77: skipped).
set -euo pipefail
state="$1"
shift
if [ -f "$state/skip" ]; then
  echo "skipped: $(cat "$state/skip")"
  exit 77
fi
if [ ! -s "$state/display" ]; then
  echo "no Xvfb display: the fixture e2e_linux_xvfb_start did not run" >&2
  exit 1
fi
export DISPLAY=":$(cat "$state/display")"
exec "$@"
