#!/bin/sh
# Starts and stops the Wine session the Windows tests share: an Xvfb display on a free
# number, a fresh Wine prefix and a wineserver kept alive for the whole run (so services such
# as a test driver outlive the program that started them). Both processes are ended by the
# ids recorded here, never by name.
#
#   wine-session.sh start|stop <wine folder>
#
# Exit code 77 means skipped (a tool is missing outside CI).
set -eu
# shellcheck source=SCRIPTDIR/../scripts/lib/common.sh
. "$(dirname "$0")/../scripts/lib/common.sh"

if [ $# -ne 2 ]; then
  echo "usage: $0 start|stop <wine folder>" >&2
  exit 2
fi
action=$1
dir=$2
prefix=$dir/prefix

stop_session() {
  rm -f "$dir/ready"
  # The server ends the prefix's programs (services and driver hosts too) before it goes;
  # killing the server alone leaves driver hosts behind.
  if recorded_pid "$dir/wineserver.pid" wineserver >/dev/null; then
    WINEPREFIX="$prefix" timeout 20 wineserver -k 2>/dev/null || true
  fi
  stop_recorded "$dir/wineserver.pid" wineserver
  stop_recorded "$dir/xvfb.pid" Xvfb
}

case $action in
  stop)
    stop_session
    exit 0
    ;;
  start) ;;
  *)
    echo "wine-session: unknown action '$action'" >&2
    exit 2
    ;;
esac

require_tools setup-windows.sh Xvfb wine wineboot wineserver

mkdir -p "$dir"
stop_session # whatever an interrupted run left behind

if ! start_xvfb "$dir" 1024x768; then
  stop_session
  exit 1
fi
echo "$xvfb_pid" >"$dir/xvfb.pid"
display=${xvfb_display#:}

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX="$prefix"
export DISPLAY="$xvfb_display"
wine_environment

start=$(date +%s)
boot() {
  if ! wineboot "$@" </dev/null >>"$dir/wineboot.log" 2>&1; then
    echo "wine-session: wineboot $* failed:" >&2
    cat "$dir/wineboot.log" >&2
    stop_session
    exit 1
  fi
}
: >"$dir/wineboot.log"
# Making the prefix restarts Wine's system programs part-way; under a server that outlives
# it, the first set would stay beside the second (two service managers, each knowing half of
# the services). So the prefix is made under a server of its own, which ends with it.
boot -i
if ! timeout 60 wineserver -w; then
  echo "wine-session: the server that made the prefix did not end; ending it" >&2
  wineserver -k || true
fi

# Then the session's server, which stays until we end it rather than until its last program
# exits, so services such as a test driver outlive the program that started them.
setsid wineserver -f -p </dev/null >"$dir/wineserver.log" 2>&1 &
echo $! >"$dir/wineserver.pid"
boot
echo "$display" >"$dir/ready"
echo "wine session: display :$display, prefix $prefix, boot $(($(date +%s) - start)) s"
