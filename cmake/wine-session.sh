#!/bin/sh
# Starts and stops the Wine sessions the Windows tests share. A session is an Xvfb display on a
# free number, a fresh Wine prefix and a wineserver kept alive for the whole run (so services
# such as a test driver outlive the program that started them). Both processes are ended by
# the ids recorded here, never by name.
#
#   wine-session.sh start <wine folder> [<desktops>]
#   wine-session.sh stop <wine folder>
#
# The first session lives in the wine folder itself; with more desktops (default 1) each further
# one lives in <wine folder>/desktop-<n>, its prefix a copy of the first's, made before either
# started its server. Tests that use the display take a desktop of their own (wine-run.sh), so
# as many of them run at once as there are desktops. Exit code 77 means skipped (a tool is
# missing outside CI).
set -eu
# shellcheck source=SCRIPTDIR/../scripts/lib/common.sh
. "$(dirname "$0")/../scripts/lib/common.sh"

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 start <wine folder> [<desktops>] | stop <wine folder>" >&2
  exit 2
fi
action=$1
dir=$2
desktops=${3:-1}

# stop_session <folder>: ends one session's server (with the prefix's programs) and display.
stop_session() {
  rm -f "$1/ready"
  # The server ends the prefix's programs (services and driver hosts too) before it goes;
  # killing the server alone leaves driver hosts behind.
  if recorded_pid "$1/wineserver.pid" wineserver >/dev/null; then
    WINEPREFIX="$1/prefix" timeout 20 wineserver -k 2>/dev/null || true
  fi
  stop_recorded "$1/wineserver.pid" wineserver
  stop_recorded "$1/xvfb.pid" Xvfb
}

stop_all() {
  for _session in "$dir" "$dir"/desktop-*; do
    [ -d "$_session" ] && stop_session "$_session"
  done
  return 0
}

case $action in
  stop)
    stop_all
    exit 0
    ;;
  start) ;;
  *)
    echo "wine-session: unknown action '$action'" >&2
    exit 2
    ;;
esac

case $desktops in
  '' | *[!0-9]* | 0)
    echo "wine-session: <desktops> is a number from 1" >&2
    exit 2
    ;;
esac

require_tools setup-windows.sh Xvfb wine wineboot wineserver

mkdir -p "$dir"
stop_all # whatever an interrupted run left behind
rm -rf "$dir"/desktop-*
wine_environment

start=$(date +%s)
# boot <folder> [<wineboot option>...]
boot() {
  _folder=$1
  shift
  if ! WINEPREFIX="$_folder/prefix" wineboot "$@" </dev/null >>"$_folder/wineboot.log" 2>&1; then
    echo "wine-session: wineboot $* failed in $_folder:" >&2
    cat "$_folder/wineboot.log" >&2
    stop_all
    exit 1
  fi
}

# start_display <folder>: the session's Xvfb; sets display.
start_display() {
  if ! start_xvfb "$1" 1024x768; then
    stop_all
    exit 1
  fi
  echo "$xvfb_pid" >"$1/xvfb.pid"
  display=$xvfb_display
}

# Making the prefix restarts Wine's system programs part-way; under a server that outlives it,
# the first set would stay beside the second (two service managers, each knowing half of the
# services). So the prefix is made under a server of its own, which ends with it.
start_display "$dir"
first_display=$display
prefix=$dir/prefix
rm -rf "$prefix"
mkdir -p "$prefix"
: >"$dir/wineboot.log"
DISPLAY=$first_display boot "$dir" -i
if ! WINEPREFIX="$prefix" timeout 60 wineserver -w; then
  echo "wine-session: the server that made the prefix did not end; ending it" >&2
  WINEPREFIX="$prefix" wineserver -k || true
fi

sessions=$dir
n=1
while [ "$n" -lt "$desktops" ]; do
  mkdir -p "$dir/desktop-$n"
  cp -a "$prefix" "$dir/desktop-$n/prefix"
  : >"$dir/desktop-$n/wineboot.log"
  sessions="$sessions $dir/desktop-$n"
  n=$((n + 1))
done

# Then each session's display and server, which stays until we end it rather than until its
# last program exits, so services such as a test driver outlive the program that started them.
for session in $sessions; do
  if [ "$session" = "$dir" ]; then
    display=$first_display
  else
    start_display "$session"
  fi
  WINEPREFIX="$session/prefix" setsid wineserver -f -p </dev/null >"$session/wineserver.log" 2>&1 &
  echo $! >"$session/wineserver.pid"
  DISPLAY=$display boot "$session"
  echo "${display#:}" >"$session/ready"
  echo "wine session: display $display, prefix $session/prefix"
done
echo "wine sessions: $desktops, ready in $(($(date +%s) - start)) s"
