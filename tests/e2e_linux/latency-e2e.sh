#!/usr/bin/env bash
# latency-e2e.sh <program> <work-folder>: with report.interval=1, a move reaches the joystick
# within a few milliseconds instead of the next 50 ms tick. Moves at random moments, timed until
# the program's reports file grows (bench/idle-and-flood/xtest_input.c). The tick alone reports a
# move 0 to 50 ms after it, within 20 ms two times in five: 19 moves of 20 within 20 ms it gives
# once in millions of runs, while a move slowed by a busy machine still passes. The figures
# belong to bench/latency.sh.
set -euo pipefail
program="$1"
work="$2"
case_name=latency

mkdir -p "$work"
log="$work/$case_name.log"
reports="$work/$case_name.reports"
rm -f "$reports"

# shellcheck source=SCRIPTDIR/e2e-common.sh
. "$(dirname "$0")/e2e-common.sh"

root="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck disable=SC2046
cc -O2 -pthread -o "$work/xtest_input" "$root/bench/idle-and-flood/xtest_input.c" \
  $(pkg-config --cflags --libs x11 xtst)

config="$work/$case_name.qvx"
{
  default_preset_config 10
  printf '[response]\r\nreport.interval=1\r\n'
} >"$config"

export STICKVANE_E2E_REPORTS="$reports"
start_program "$program" --config "$config"
wait_until 20 test -s "$reports" || fail "no report"
timed=$("$work/xtest_input" latency "$reports" 20) || fail "a move was never reported: $timed"
p90=$(sed -n 's/.*p90_ms=\([0-9.]*\).*/\1/p' <<<"$timed")
awk -v m="$p90" 'BEGIN {exit !(m <= 20)}' ||
  fail "one move in ten is reported $p90 ms or more after it happens, not within 20 ms: $timed"
echo "ok: $case_name ($timed)"
