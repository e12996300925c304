#!/usr/bin/env bash
# bench/latency.sh [program]: how soon a move reaches the joystick, and what that costs, per report
# interval, on a private Xvfb (1280 x 1024). The program is the recording test build
# (build/linux/tests/e2e_linux/stickvane_e2e by default), which writes each report it sends to a
# file. For report.interval 50 (the tick alone), 10, 4 and 1 with the stick following the
# pointer, and 50 and 1 with the stick held (stick.mode=hold, moved by the raw motion), it prints
# one row:
#   - the move-to-report time of moves at random moments (median, 90th percentile, worst, in ms),
#     timed from the XTest move until the reports file grows;
#   - the program's CPU while nothing happens, and while the mouse moves 1000 times a second
#     (per cent of one core, from the kernel's per-thread run times).
# Then, where the Windows build is there (cmake --preset windows && cmake --build --preset
# windows), the same rows of Stickvane.exe under Wine with the stand-in driver, from a session of
# its own: moves by SendInput, timed until the driver holds the report (latency_bench.exe).
# Absolute CPU figures on a shared machine swing from run to run; compare the rows of one run.
#   STICKVANE_BENCH_MOVES          timed moves per interval (default 40)
#   STICKVANE_BENCH_ROUND_SECONDS  seconds of idle and of moves (default 10)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=SCRIPTDIR/../scripts/lib/common.sh
. "$root/scripts/lib/common.sh"

moves="${STICKVANE_BENCH_MOVES:-40}"
seconds="${STICKVANE_BENCH_ROUND_SECONDS:-10}"
program="${1:-$root/build/linux/tests/e2e_linux/stickvane_e2e}"
[ -x "$program" ] || { echo "latency: no program $program (build the linux preset)" >&2; exit 1; }

work="$(mktemp -d)"
# The reports go to memory where there is a place for it, as a uinput joystick's do.
reports_dir="$work"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then reports_dir="$(mktemp -d -p /dev/shm)"; fi
xvfb_pid=""
app=""
wine_session=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$wine_session" ] || sh "$root/cmake/wine-session.sh" stop "$wine_session" || true
  [ -z "$xvfb_pid" ] || stop_process "$xvfb_pid"
  rm -rf "$work"
  [ "$reports_dir" = "$work" ] || rm -rf "$reports_dir"
}
trap cleanup EXIT

# shellcheck disable=SC2046
cc -O2 -pthread -o "$work/xtest_input" "$root/bench/idle-and-flood/xtest_input.c" \
  $(pkg-config --cflags --libs x11 xtst)

start_xvfb "$work" 1280x1024
export DISPLAY="$xvfb_display"
export QT_QPA_PLATFORM=xcb

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {printf "%.0f", sum}'; }
percent() { awk -v a="$1" -v b="$2" -v s="$3" 'BEGIN {printf "%.3f", (b - a) / (s * 1e7)}'; }

write_config() {  # write_config <file> <interval> <mode>
  local response=""
  [ "$2" = 50 ] || response+="report.interval=$2"$'\r\n'
  [ "$3" = pointer ] || response+="stick.mode=$3"$'\r\n'
  {
    default_preset_config 10
    [ -z "$response" ] || printf '[response]\r\n%s' "$response"
  } >"$1"
}

printf '%-9s %-8s %9s %9s %9s %9s %12s\n' interval mode median_ms p90_ms worst_ms 'idle_cpu%' \
  'moves_cpu%'
for row in "50 pointer" "10 pointer" "4 pointer" "1 pointer" "50 hold" "1 hold"; do
  read -r interval mode <<<"$row"
  config="$work/interval-$interval-$mode.qvx"
  reports="$reports_dir/reports-$interval-$mode"
  write_config "$config" "$interval" "$mode"
  STICKVANE_E2E_REPORTS="$reports" "$program" --config "$config" >>"$work/program.log" 2>&1 &
  app=$!
  for _ in $(seq 300); do [ -s "$reports" ] && break; sleep 0.1; done
  [ -s "$reports" ] || { echo "latency: no report at interval $interval, $mode" >&2; exit 1; }
  sleep 2  # start-up over, window drawn
  timed=$("$work/xtest_input" latency "$reports" "$moves")
  a0=$(cpu_ns "$app")
  sleep "$seconds"
  a1=$(cpu_ns "$app")
  "$work/xtest_input" storm 1000 "$seconds"
  a2=$(cpu_ns "$app")
  median_ms=$(sed -n 's/.*median_ms=\([0-9.]*\).*/\1/p' <<<"$timed")
  p90_ms=$(sed -n 's/.*p90_ms=\([0-9.]*\).*/\1/p' <<<"$timed")
  worst_ms=$(sed -n 's/.*worst_ms=\([0-9.]*\).*/\1/p' <<<"$timed")
  printf '%-9s %-8s %9s %9s %9s %9s %12s\n' "$interval" "$mode" "$median_ms" "$p90_ms" \
    "$worst_ms" "$(percent "$a0" "$a1" "$seconds")" "$(percent "$a1" "$a2" "$seconds")"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
done

bench_exe=""
if [ -d "$root/build/windows" ]; then
  bench_exe=$(find "$root/build/windows" -name latency_bench.exe -print -quit 2>/dev/null || true)
fi
if [ -z "$bench_exe" ]; then
  echo "latency: no latency_bench.exe in build/windows: the rows under Wine are left out"
  exit 0
fi
echo
echo "under Wine (Stickvane.exe and the stand-in driver):"
wine_session="$work/wine"
status=0
sh "$root/cmake/wine-session.sh" start "$wine_session" || status=$?
if [ "$status" -eq 77 ]; then
  wine_session=""
  echo "latency: no Wine session here (scripts/setup-windows.sh installs Wine): rows left out"
  exit 0
fi
[ "$status" -eq 0 ] || exit "$status"
STICKVANE_WINE_SESSION=1 sh "$root/cmake/wine-run.sh" "$wine_session" "$bench_exe" "$moves" \
  "$seconds"
