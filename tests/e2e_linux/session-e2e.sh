#!/usr/bin/env bash
# session-e2e.sh <program> <xtest_tap> <work-folder> <case>: input as a real session mixes it.
#   recentre   stick.mode=hold: the mouse moves the stick 200 counts to the right; the re-centring
#              key (held as a person holds it, then tapped in one XTest batch) brings it to the
#              middle, where it stays until the mouse moves again; the pause key's resume leaves
#              it where the pause found it. The program's own pointer moves are never motion.
#   taps-50    taps of the middle button (joystick button 1) and of K (bound to button 2), each
#   taps-1     press and release in one XTest batch: every tap shows its button down in a report
#              and up in the next; at the default interval and at report.interval=1.
# A report line is "roll pitch throttle yaw b1b2b3b4b5b6b7b8"; the screen is 1280 x 1024.
set -euo pipefail
program="$1"
tap="$2"
work="$3"
case_name="session-$4"

mkdir -p "$work"
reports="$work/$case_name.reports"
log="$work/$case_name.log"
rm -f "$reports"

# shellcheck source=SCRIPTDIR/e2e-common.sh
. "$(dirname "$0")/e2e-common.sh"

roll() { tail -n 1 "$reports" 2>/dev/null | awk '{print $1}'; }
roll_is() { [ "$(roll)" = "$1" ]; }
report_count() { wc -l <"$reports"; }
reports_at_least() { [ "$(report_count)" -ge "$1" ]; }
# stays_at <roll> <what>: ten more ticks, and the stick is still there.
stays_at() {
  local from
  from=$(report_count)
  wait_until 5 reports_at_least $((from + 10)) || fail "$2: the reports stopped"
  roll_is "$1" || fail "$2: the stick moved to $(roll)"
}

config="$work/$case_name.qvx"
case "$4" in
  recentre)
    {
      default_preset_config 10
      printf '[response]\r\nstick.mode=hold\r\npause.key=19\r\n'
    } >"$config"
    ;;
  taps-*)
    # Line 78 holds the first key of joystick button 2: K (75).
    {
      default_preset_config 10 | sed '78s/.*/75\r/'
      [ "${4#taps-}" = 50 ] || printf '[response]\r\nreport.interval=%s\r\n' "${4#taps-}"
    } >"$config"
    ;;
  *) fail "unknown case" ;;
esac

export STICKVANE_E2E_REPORTS="$reports"
export STICKVANE_E2E_EVERY_REPORT=1
start_program "$program" --config "$config"
wait_until 20 test -s "$reports" || fail "no report"
wait_until 3 roll_is 16384 || fail "the stick does not start centred: $(roll)"

case "$4" in
  recentre)
    # 200 counts to the right: 200 / 1280 of the screen, 5120 steps of roll from the centre.
    xdotool mousemove_relative -- 200 0
    wait_until 3 roll_is 21504 || fail "the stick does not follow the motion: $(roll)"
    xdotool keydown Alt_L
    wait_until 3 roll_is 16384 || fail "the held re-centring key: $(roll)"
    xdotool keyup Alt_L
    stays_at 16384 "after the re-centring key"

    xdotool mousemove_relative -- 200 0
    wait_until 3 roll_is 21504 || fail "the stick does not follow the motion again: $(roll)"
    "$tap" key Alt_L
    wait_until 3 roll_is 16384 || fail "a tapped re-centring key: $(roll)"
    stays_at 16384 "after the tapped re-centring key"

    xdotool mousemove_relative -- 200 0
    wait_until 3 roll_is 21504 || fail "the stick does not follow the motion after a tap: $(roll)"
    # Pause, move the pointer elsewhere as the desktop's, resume: the program puts the pointer
    # back where it was, and the stick stays where the pause found it.
    xdotool key Pause
    wait_until 3 roll_is 16384 || fail "the pause does not park the stick: $(roll)"
    xdotool mousemove 100 100
    xdotool key Pause
    wait_until 3 roll_is 21504 || fail "the resume did not bring the stick back: $(roll)"
    stays_at 21504 "after the resume"
    ;;
  taps-*)
    down_reports() { awk -v b="$1" 'substr($5, b, 1) == "1"' "$reports" | wc -l; }
    last_up() { [ "$(tail -n 1 "$reports" | awk -v b="$1" '{print substr($5, b, 1)}')" = 0 ]; }
    reports_down_at_least() { [ "$(down_reports "$1")" -ge "$2" ]; }
    for round in 1 2 3 4 5; do
      for which in "button 2 1" "key k 2"; do
        read -r kind name button <<<"$which"
        seen=$(down_reports "$button")
        "$tap" "$kind" "$name"
        wait_until 3 reports_down_at_least "$button" $((seen + 1)) ||
          fail "tap $round of the $kind $name never showed joystick button $button down"
        wait_until 3 last_up "$button" || fail "tap $round of the $kind $name: button $button stays down"
      done
    done
    ;;
esac
echo "ok: $case_name"
