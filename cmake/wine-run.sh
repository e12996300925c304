#!/bin/sh
# Runs a Windows program of the build under Wine: the emulator CMake puts in front of every
# test command.
#
#   wine-run.sh <wine folder> <program.exe> [arguments...]
#
# Tests (STICKVANE_WINE_SESSION=1 in their environment) run in the first session that
# wine-session.sh started: its fresh prefix and its Xvfb display. A test that uses the display,
# the desktop's input or a driver in the prefix (STICKVANE_WINE_SESSION=desktop) takes a session
# of its own for as long as it runs, the first that no other such test holds, so that two never
# share a desktop. Anything else, such as ctest listing the test cases before the sessions
# exist, runs in a second prefix kept for that purpose and needs no display. Exit code 77 means
# skipped.
set -eu
# shellcheck source=SCRIPTDIR/../scripts/lib/common.sh
. "$(dirname "$0")/../scripts/lib/common.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 <wine folder> <program> [arguments...]" >&2
  exit 2
fi
mkdir -p "$1"
dir=$(cd "$1" && pwd) # Wine takes only an absolute prefix
shift

wine=$(command -v wine || command -v wine64 || true)
[ -n "$wine" ] || skip_or_fail "wine is not installed (scripts/setup-windows.sh installs it)"

if [ -n "${STICKVANE_WINE_SESSION:-}" ]; then
  [ -s "$dir/ready" ] || skip_or_fail "no Wine session in $dir (the ctest fixture wine_session starts one)"
  session=$dir
  if [ "$STICKVANE_WINE_SESSION" = desktop ]; then
    hold_wine_desktop "$dir"
    session=$held_session
  fi
  WINEPREFIX=$session/prefix
  DISPLAY=:$(cat "$session/ready")
  export DISPLAY
else
  WINEPREFIX=$dir/list-prefix
fi
export WINEPREFIX
wine_environment

exec "$wine" "$@"
