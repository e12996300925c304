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

if [ $# -ne 2 ]; then
  echo "usage: $0 start|stop <wine folder>" >&2
  exit 2
fi
action=$1
dir=$2
prefix=$dir/prefix

missing() {
  if [ "${CI:-}" = true ]; then
    echo "wine-session: $1" >&2
    exit 1
  fi
  echo "skipped: $1" >&2
  exit 77
}

# A process that has exited but was never reaped (setsid hands ours to an init that may not
# reap) counts as gone.
alive() {
  [ -r "/proc/$1/stat" ] && ! cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null | grep -q Z
}

# The id in <file> if it still belongs to the program named <name>: a recorded id may have
# been reused by the time a stale session is cleaned up.
recorded() {
  [ -f "$1" ] || return 1
  pid=$(cat "$1")
  [ -n "$pid" ] && alive "$pid" && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q "$2" || return 1
  echo "$pid"
}

stop_recorded() {
  pid=$(recorded "$1" "$2") || {
    rm -f "$1"
    return 0
  }
  rm -f "$1"
  kill "$pid" 2>/dev/null || return 0
  i=0
  while alive "$pid"; do
    i=$((i + 1))
    if [ $i -gt 50 ]; then
      kill -9 "$pid" 2>/dev/null || true
      break
    fi
    sleep 0.1
  done
}

stop_session() {
  rm -f "$dir/ready"
  # The server ends the prefix's programs (services and driver hosts too) before it goes;
  # killing the server alone leaves driver hosts behind.
  if recorded "$dir/wineserver.pid" wineserver >/dev/null; then
    WINEPREFIX="$prefix" timeout 20 wineserver -k 2>/dev/null || true
  fi
  stop_recorded "$dir/wineserver.pid" wineserver
  stop_recorded "$dir/xvfb.pid" Xvfb
  rm -f "$dir/display"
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

for tool in Xvfb wine wineboot wineserver; do
  command -v "$tool" >/dev/null 2>&1 || missing "$tool is not installed (scripts/setup-windows.sh installs it)"
done

mkdir -p "$dir"
stop_session # whatever an interrupted run left behind

# Xvfb picks a free display number itself and writes it to the descriptor given. The
# background processes get no descriptor of ours, or ctest would wait for them to close.
: >"$dir/display"
setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
  3>"$dir/display" </dev/null >"$dir/xvfb.log" 2>&1 &
echo $! >"$dir/xvfb.pid"
i=0
until [ -s "$dir/display" ]; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null; then
    echo "wine-session: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    stop_session
    exit 1
  fi
  sleep 0.1
done
display=$(tr -d '\n' <"$dir/display")
echo "$display" >"$dir/display"

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX="$prefix"
export DISPLAY=":$display"
export WINEDLLOVERRIDES="mscoree=;mshtml="
export WINEDEBUG="${WINEDEBUG:--all}"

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
