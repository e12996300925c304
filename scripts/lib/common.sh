# shellcheck shell=sh
# Helpers of the project's scripts and of the tests' scripts, sourced. Plain POSIX sh, because
# some of those scripts run under sh; the helpers' own variables start with _ for want of
# `local`.

# skip_or_fail <reason>: something a test needs is not on this machine. On a developer's machine
# the test says "skipped" with the reason and ends with 77, which ctest counts as skipped; under
# CI (CI=true) every test must run, so it fails instead.
skip_or_fail() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $1 (under CI every test must run)" >&2
    exit 1
  fi
  echo "skipped: $1" >&2
  exit 77
}

# test_failed <case> <message> [<log> <lines>]...: ends a test script that found a fault with
# "FAIL (<case>): <message>" and the last lines of each log that exists, so that the reason is
# in ctest's output and not only in the work folder.
test_failed() {
  echo "FAIL ($1): $2" >&2
  shift 2
  while [ "$#" -ge 2 ]; do
    if [ -f "$1" ]; then tail -n "$2" "$1" >&2 || true; fi
    shift 2
  done
  exit 1
}

# require_tools <setup script> <command...>: skip_or_fail unless every command is installed;
# the named script of scripts/ installs them.
require_tools() {
  _setup=$1
  shift
  for _tool in "$@"; do
    command -v "$_tool" >/dev/null 2>&1 ||
      skip_or_fail "$_tool is not installed (scripts/$_setup installs it)"
  done
}

# process_alive <pid>: the process still runs. One that has ended but was never reaped (a child
# not yet waited for, or one handed to an init that does not reap) counts as gone.
process_alive() {
  _state=$(sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$_state" ] && [ "$_state" != Z ] && [ "$_state" != X ]
}

# stop_process <pid> [<seconds>]: ends a process we started, by its id: asks it to end, and
# kills it when it is still there after the grace period (default 5 seconds).
stop_process() {
  kill "$1" 2>/dev/null || return 0
  _tenths=$((${2:-5} * 10))
  while process_alive "$1"; do
    if [ "$_tenths" -le 0 ]; then
      kill -9 "$1" 2>/dev/null || true
      return 0
    fi
    _tenths=$((_tenths - 1))
    sleep 0.1
  done
}

# recorded_pid <file> <name>: prints the process id that <file> holds, if that process still
# runs a program whose command line has <name> in it; by the time a stale run is cleaned up,
# the id may have been given to another process.
recorded_pid() {
  [ -f "$1" ] || return 1
  _pid=$(cat "$1")
  [ -n "$_pid" ] && process_alive "$_pid" &&
    tr '\0' ' ' <"/proc/$_pid/cmdline" 2>/dev/null | grep -q "$2" || return 1
  echo "$_pid"
}

# stop_recorded <file> <name>: stop_process for the id that <file> holds (see recorded_pid),
# and the file goes.
stop_recorded() {
  _recorded=$(recorded_pid "$1" "$2") || _recorded=""
  rm -f "$1"
  [ -z "$_recorded" ] || stop_process "$_recorded"
}

# start_xvfb <folder> <width>x<height> [<Xvfb option>...]: starts Xvfb on a display number it
# picks itself, its output in <folder>/xvfb.log. It gets a session of its own and none of our
# descriptors, so that a caller such as ctest does not wait for it. Sets xvfb_pid and
# xvfb_display (":<number>") once it takes connections; when it does not start, shows its log
# and returns 1. It never resets: a server that resets when its last client leaves refuses the
# next client for a moment (a probe's disconnect, then the program's connect).
start_xvfb() {
  _dir=$1
  _screen=$2
  shift 2
  mkdir -p "$_dir"
  : >"$_dir/displayfd"
  setsid Xvfb -displayfd 3 -screen 0 "${_screen}x24" -nolisten tcp -noreset "$@" \
    3>"$_dir/displayfd" </dev/null >"$_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  _tries=0
  until grep -q '^[0-9][0-9]*$' "$_dir/displayfd"; do
    _tries=$((_tries + 1))
    if [ "$_tries" -gt 100 ] || ! process_alive "$xvfb_pid"; then
      echo "Xvfb did not start:" >&2
      cat "$_dir/xvfb.log" >&2
      stop_process "$xvfb_pid"
      xvfb_pid=""
      return 1
    fi
    sleep 0.1
  done
  # shellcheck disable=SC2034 # the caller's
  xvfb_display=:$(head -n 1 "$_dir/displayfd")
}

# start_shown <log> <command...>: starts a program in the background, its output in <log>, and
# gives it STICKVANE_SHOT_DELAY seconds (default 4) to show its window; returns 1 with the log
# when it has ended by then. Sets program_pid.
start_shown() {
  _log=$1
  shift
  "$@" >"$_log" 2>&1 &
  program_pid=$!
  sleep "${STICKVANE_SHOT_DELAY:-4}"
  if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "$* ended early:" >&2
    cat "$_log" >&2
    return 1
  fi
}

# hold_wine_desktop <wine folder>: takes the first of the Wine sessions that wine-session.sh
# started in <wine folder> that no other test holds, and holds it through descriptor 9 (which
# the caller's programs inherit) until they all end; sets held_session to its folder. Waits
# while every session is held.
hold_wine_desktop() {
  require_tools setup-windows.sh flock
  while :; do
    for _candidate in "$1" "$1"/desktop-*; do
      [ -s "$_candidate/ready" ] || continue
      exec 9>"$_candidate/held"
      if flock -n 9; then
        # shellcheck disable=SC2034 # the caller's
        held_session=$_candidate
        return 0
      fi
      exec 9>&-
    done
    sleep 0.05
  done
}

# wine_environment: what every Wine run of ours has, unless the caller's environment says
# otherwise: no offer to install Mono or Gecko, and a quiet log.
wine_environment() {
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=}"
  export WINEDEBUG="${WINEDEBUG:--all}"
}

# use_build_folder <preset>: the build folder of the run scripts, from the repository's root:
# $STICKVANE_BUILD_DIR, a folder of the user's own used as it is configured, or else the
# preset's. Sets build (an absolute path) for build_target.
use_build_folder() {
  _preset=$1
  case "${STICKVANE_BUILD_DIR:-}" in
    "") build=$PWD/build/$_preset ;;
    /*) build=$STICKVANE_BUILD_DIR ;;
    *) build=$PWD/$STICKVANE_BUILD_DIR ;;
  esac
}

# build_target <target> [<configure option>...]: builds the target in the folder use_build_folder
# chose: the user's, configured with the options only when it is not yet, or the preset's.
build_target() {
  _target=$1
  shift
  if [ -n "${STICKVANE_BUILD_DIR:-}" ]; then
    [ -f "$build/CMakeCache.txt" ] ||
      cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" --target "$_target"
  else
    cmake --preset "$_preset"
    cmake --build --preset "$_preset" --target "$_target"
  fi
}

# default_preset_config [wheel steps]: the default preset as the program writes a configuration
# file (the mapping rows page by page, the wheel's step count, the key codes), on stdout; a
# [response] block may follow.
default_preset_config() {
  for value in 1 2 3 0 0 0 0 0 7 1 2 0 0 0 0 0 100 100 25 100 100 100 100 100 \
    1 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 100 100 100 100 100 100 100 100 \
    1 0 0 0 0 0 0 0 5 0 0 0 0 0 0 0 100 100 100 100 100 100 100 100 \
    "${1:-10}" 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \
    164 165 0 0 164 165 0 0 0 0 0 0 162 160 163 161; do
    printf '%s\r\n' "$value"
  done
}
