#!/bin/sh
# Runs a test script that uses a Wine session's display or prefix with a session to itself: the
# first one wine-session.sh started in <wine folder> that no other test holds, held until the
# script ends. Every argument that names <wine folder> names that session's folder instead, so
# the script and the programs it runs through wine-run.sh all stay in the one session.
#
#   wine-desktop.sh <wine folder> <command> [arguments...]
set -eu
# shellcheck source=SCRIPTDIR/../scripts/lib/common.sh
. "$(dirname "$0")/../scripts/lib/common.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 <wine folder> <command> [arguments...]" >&2
  exit 2
fi
dir=$1
shift
[ -s "$dir/ready" ] || skip_or_fail "no Wine session in $dir (the ctest fixture wine_session starts one)"
hold_wine_desktop "$dir"

# The arguments again, with the session's folder for the wine folder.
count=$#
i=0
while [ "$i" -lt "$count" ]; do
  argument=$1
  shift
  [ "$argument" != "$dir" ] || argument=$held_session
  set -- "$@" "$argument"
  i=$((i + 1))
done
STICKVANE_WINE_SESSION=1 exec "$@"
