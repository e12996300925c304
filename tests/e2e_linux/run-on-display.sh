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
DISPLAY=":$(cat "$state/display")"
export DISPLAY
# An X11 session on that display, even when the tests run from a Wayland desktop, whose
# session would otherwise send the program to the kernel's devices.
export XDG_SESSION_TYPE=x11
unset WAYLAND_DISPLAY
exec "$@"
