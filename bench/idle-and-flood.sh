#!/usr/bin/env bash
# bench/idle-and-flood.sh [program...]: what the Linux program costs when nothing happens and
# what an input flood does to it, on a private Xvfb (1280 x 1024). Each program is the recording
# test build (build/linux/tests/e2e_linux/stickvane_e2e by default, libHook.so beside it), which
# writes every report it sends to a file. For each program it prints:
#   - idle: its CPU, side by side in each round with a Qt Widgets window with one empty 50 ms
#     timer and a bare C loop waking 20 times a second (both built here), the ratio to the Qt
#     window, and the X server's CPU meanwhile;
#   - flood: XTest events sent as fast as the server takes them; the longest time without a
#     report, whether the button and key held right after it reach the reports and the
#     pointer, and the resident memory before, at its peak and two seconds after;
#   - storm: the program's and the X server's CPU while the mouse moves 1000 times a second.
# The flood and the storm run in a second start of the program that records every report, even
# one equal to the report before, which a game would not see, so that the gaps can be timed.
# First the X server alone is measured, idle and in the storm, so that its share from each
# program shows.
# CPU is per cent of one core, from the kernel's per-thread run times. Absolute figures on a
# shared machine swing from run to run; compare the ratios, and programs measured in one run.
#   STICKVANE_BENCH_ROUNDS         idle rounds (default 3)
#   STICKVANE_BENCH_ROUND_SECONDS  seconds a round (default 15)
#   STICKVANE_BENCH_FLOOD_EVENTS   events in the flood (default 300000)
#   STICKVANE_BENCH_STORM_SECONDS  seconds of 1000 moves a second (default 10)
#   STICKVANE_BENCH_BUSY           busy loops beside the flood, one per core to play a machine
#                                  that is busy with other work (default 0)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=SCRIPTDIR/../scripts/lib/common.sh
. "$root/scripts/lib/common.sh"

rounds="${STICKVANE_BENCH_ROUNDS:-3}"
round_seconds="${STICKVANE_BENCH_ROUND_SECONDS:-15}"
flood_events="${STICKVANE_BENCH_FLOOD_EVENTS:-300000}"
storm_seconds="${STICKVANE_BENCH_STORM_SECONDS:-10}"
busy="${STICKVANE_BENCH_BUSY:-0}"
if [ "$#" -eq 0 ]; then set -- "$root/build/linux/tests/e2e_linux/stickvane_e2e"; fi
for program in "$@"; do
  [ -x "$program" ] || { echo "idle-and-flood: no program $program (build the linux preset)" >&2; exit 1; }
done

work="$(mktemp -d)"
# The reports go to memory where there is a place for it, as a uinput joystick's do, so that
# the measurement does not count a disk's file system.
reports_dir="$work"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then reports_dir="$(mktemp -d -p /dev/shm)"; fi
xvfb_pid=""
started=()
cleanup() {
  # Only what this script started, by process id.
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "$xvfb_pid" ] || stop_process "$xvfb_pid"
  rm -rf "$work"
  [ "$reports_dir" = "$work" ] || rm -rf "$reports_dir"
}
trap cleanup EXIT

helpers="$root/bench/idle-and-flood"
# shellcheck disable=SC2046
g++ -O2 -fPIC -o "$work/qt_timer_window" "$helpers/qt_timer_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)
cc -O2 -o "$work/sleep_loop" "$helpers/sleep_loop.c"
# shellcheck disable=SC2046
cc -O2 -pthread -o "$work/xtest_input" "$helpers/xtest_input.c" $(pkg-config --cflags --libs x11 xtst)

start_xvfb "$work" 1280x1024
export DISPLAY="$xvfb_display"
export QT_QPA_PLATFORM=xcb

# CPU time of a process in nanoseconds: the run times of its threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {printf "%.0f", sum}'; }
# Per cent of one core between two readings over a number of seconds.
percent() { awk -v a="$1" -v b="$2" -v s="$3" 'BEGIN {printf "%.3f", (b - a) / (s * 1e7)}'; }
rss_kb() { awk '/^VmRSS:/ {print $2}' /proc/"$1"/status; }
hwm_kb() { awk '/^VmHWM:/ {print $2}' /proc/"$1"/status; }

start() {  # start <command...>: in the background; its pid in $last_pid
  "$@" >>"$work/programs.log" 2>&1 &
  last_pid=$!
  started+=("$last_pid")
}

# The X server's own share, with no program: idle, and while the storm's moves are injected.
x0=$(cpu_ns "$xvfb_pid")
sleep "$round_seconds"
x1=$(cpu_ns "$xvfb_pid")
echo "== no program"
echo "idle: X server $(percent "$x0" "$x1" "$round_seconds") %"
x0=$(cpu_ns "$xvfb_pid")
"$work/xtest_input" storm 1000 "$storm_seconds"
x1=$(cpu_ns "$xvfb_pid")
echo "storm_1000_moves_per_s: X server $(percent "$x0" "$x1" "$storm_seconds") %"

n=0
for program in "$@"; do
  n=$((n + 1))
  reports="$reports_dir/reports-$n"
  echo "== $program"
  STICKVANE_E2E_REPORTS="$reports" start "$program"
  app=$last_pid
  start "$work/qt_timer_window"
  qt=$last_pid
  start "$work/sleep_loop"
  loop=$last_pid
  for _ in $(seq 300); do [ -s "$reports" ] && break; sleep 0.1; done
  [ -s "$reports" ] || { echo "idle-and-flood: no report from $program" >&2; exit 1; }
  sleep 3  # start-up over, windows drawn

  total_app=0 total_qt=0
  for round in $(seq "$rounds"); do
    a0=$(cpu_ns "$app") q0=$(cpu_ns "$qt") l0=$(cpu_ns "$loop") x0=$(cpu_ns "$xvfb_pid")
    sleep "$round_seconds"
    a1=$(cpu_ns "$app") q1=$(cpu_ns "$qt") l1=$(cpu_ns "$loop") x1=$(cpu_ns "$xvfb_pid")
    total_app=$((total_app + a1 - a0))
    total_qt=$((total_qt + q1 - q0))
    echo "idle round $round: program $(percent "$a0" "$a1" "$round_seconds") %," \
      "Qt timer window $(percent "$q0" "$q1" "$round_seconds") %," \
      "20 Hz loop $(percent "$l0" "$l1" "$round_seconds") %," \
      "X server $(percent "$x0" "$x1" "$round_seconds") %"
  done
  awk -v a="$total_app" -v q="$total_qt" \
    'BEGIN {printf "idle_ratio_program_to_qt_window=%.2f\n", (q > 0 ? a / q : 0)}'
  kill "$qt" "$loop" "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true

  # Idle, a report that repeats the one before reaches no reader and makes no line; for timing
  # the reports under the flood every report makes one.
  rm -f "$reports"
  STICKVANE_E2E_REPORTS="$reports" STICKVANE_E2E_EVERY_REPORT=1 start "$program"
  app=$last_pid
  for _ in $(seq 300); do [ -s "$reports" ] && break; sleep 0.1; done
  [ -s "$reports" ] || { echo "idle-and-flood: no report from $program" >&2; exit 1; }
  sleep 3
  rss_before=$(rss_kb "$app")
  hogs=()
  for _ in $(seq "$busy"); do
    (while :; do :; done) &
    hogs+=("$!")
    started+=("$!")
  done
  echo "flood_busy_loops=$busy"
  "$work/xtest_input" flood "$reports" "$flood_events" || echo "flood: states after it NOT right"
  for hog in "${hogs[@]}"; do kill "$hog" 2>/dev/null || true; done
  sleep 2
  rss_after=$(rss_kb "$app")
  echo "rss_before_flood_kb=$rss_before"
  echo "rss_peak_kb=$(hwm_kb "$app")"
  echo "rss_2s_after_flood_kb=$rss_after"
  echo "rss_growth_kb=$((rss_after - rss_before))"

  a0=$(cpu_ns "$app") x0=$(cpu_ns "$xvfb_pid")
  "$work/xtest_input" storm 1000 "$storm_seconds"
  a1=$(cpu_ns "$app") x1=$(cpu_ns "$xvfb_pid")
  echo "storm_1000_moves_per_s: program $(percent "$a0" "$a1" "$storm_seconds") %," \
    "X server $(percent "$x0" "$x1" "$storm_seconds") %"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
done
