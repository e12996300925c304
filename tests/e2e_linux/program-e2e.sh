#!/usr/bin/env bash
# program-e2e.sh <program> <work-folder> <case>: starts the test build of the program (its
# joystick records every report to a file) on $DISPLAY, plays the user with xdotool and checks
# the reports the program sent and where it put the real pointer. The screen is 1280 x 1024;
# the program runs with its default preset:
#   mouse X: yaw +100 %, and roll +100 % while the left button is up, -25 % while it is down;
#   mouse Y: pitch +100 %; middle button: joystick button 1; either Alt: re-centre the pointer;
#   left Ctrl with left Shift, or right Ctrl with right Shift: freeze the joystick.
# A report line is "roll pitch throttle yaw b1b2b3b4b5b6b7b8".
set -euo pipefail
program="$1"
work="$2"
case_name="$3"

mkdir -p "$work"
reports="$work/$case_name.reports"
log="$work/$case_name.log"
rm -f "$reports"

# shellcheck source=SCRIPTDIR/e2e-common.sh
. "$(dirname "$0")/e2e-common.sh"

last_report() { tail -n 1 "$reports" 2>/dev/null; }
# What the window shows (see window_probe.cpp), rewritten every tick.
window="$work/$case_name.window"
rm -f "$window"
export STICKVANE_E2E_WINDOW="$window"
window_line() { grep "^$1 " "$window" 2>/dev/null | head -n 1; }
window_line_is() { [ "$(window_line "$1")" = "$1 $2" ]; }
page_is() { [ "$(window_line page)" = "page $1" ]; }
capturing_is() { [ "$(window_line capturing)" = "capturing $1" ]; }
slot_caption() { window_line "slot $1" | cut -d' ' -f5-; }
slot_caption_is() { [ "$(slot_caption "$1")" = "$2" ]; }
# Every caption but that of slot $1, and the settings but its key code (line 74 + cell); the
# joystick line follows the pointer.
window_except_slot() {
  grep -v -e "^slot $1 " -e '^capturing ' -e '^joystick ' "$window" |
    awk -v f=$((75 + $1)) '$1 == "settings" { $f = "-" } { print }'
}
report_count() { wc -l <"$reports"; }
# field <n>: field n (1 roll, 2 pitch, 3 throttle, 4 yaw, 5 buttons) of the last report.
field() { last_report | awk -v n="$1" '{print $n}'; }
button1() { field 5 | cut -c1; }
button1_is() { [ "$(button1)" = "$1" ]; }

report_is() {  # report_is <roll> <pitch> <yaw>
  [ "$(field 1)" = "$1" ] && [ "$(field 2)" = "$2" ] && [ "$(field 4)" = "$3" ]
}
expect_report() {  # expect_report <roll> <pitch> <yaw> <what>
  wait_until 3 report_is "$1" "$2" "$3" ||
    fail "$4: expected roll $1 pitch $2 yaw $3, last report: $(last_report)"
}

export STICKVANE_E2E_REPORTS="$reports"
if [ "$case_name" = config ]; then
  # The Zero preset as a file, written as the program writes one: every row off (conditions,
  # actions, then percents, page by page), 10 wheel steps, no key bound.
  config_file="$work/zero preset.qvx"
  {
    for _ in 1 2 3; do
      for _ in $(seq 16); do printf '0\r\n'; done
      for _ in $(seq 8); do printf '100\r\n'; done
    done
    printf '10\r\n'
    for _ in $(seq 48); do printf '0\r\n'; done
  } >"$config_file"
  # The pointer in the corner from the start: the default preset's first report would say 1 1 1.
  release_all
  xdotool mousemove 0 0
  "$program" --config "$config_file" >"$log" 2>&1 &
  pid=$!
else
  start_program "$program"
fi
# Start-up ends with the timer's first tick, which sends the first report.
wait_until 30 test -s "$reports" || fail "no report within 30 s of start"

case "$case_name" in
  pointer)
    # Each edge of the screen, and the middle.
    xdotool mousemove 0 0
    expect_report 1 1 1 "top left corner"
    xdotool mousemove 1279 1023
    expect_report 32742 32736 32742 "bottom right corner"
    xdotool mousemove 640 512
    expect_report 16384 16384 16384 "middle"
    xdotool mousemove 320 1023
    expect_report 8192 32736 8192 "bottom, a quarter from the left"
    # With the left button down roll turns to -25 % and yaw stays.
    xdotool mousemove 960 512 mousedown 1
    expect_report 14336 16384 24576 "left button down, three quarters right"
    xdotool mouseup 1
    expect_report 24576 16384 24576 "left button up again"
    ;;
  recentre)
    xdotool mousemove 100 900
    expect_report 2560 28800 2560 "before Alt"
    xdotool keydown Alt_L
    expect_pointer 640 512 "Alt held"
    expect_report 16384 16384 16384 "Alt held, the joystick centred with the pointer"
    # While Alt is held the pointer stays pinned to the middle.
    xdotool mousemove 1200 50
    expect_pointer 640 512 "Alt held, pointer moved away"
    xdotool keyup Alt_L
    xdotool mousemove 1200 50
    sleep 0.3
    pointer_is 1200 50 || fail "Alt released: the pointer is still pulled to the middle"
    ;;
  button)
    [ "$(button1)" = 0 ] || fail "button 1 down before the middle button was pressed"
    xdotool mousedown 2
    wait_until 3 button1_is 1 || fail "middle button down: joystick button 1 stays up"
    [ "$(field 5)" = 10000000 ] || fail "middle button down: other buttons changed: $(field 5)"
    xdotool mouseup 2
    wait_until 3 button1_is 0 || fail "middle button up: joystick button 1 stays down"
    ;;
  freeze)
    xdotool mousemove 320 512
    expect_report 8192 16384 8192 "before the chord"
    # Left Ctrl alone is half a chord: reports go on.
    xdotool keydown Control_L mousemove 960 512
    expect_report 24576 16384 24576 "left Ctrl alone"
    xdotool keydown Shift_L
    sleep 0.2
    frozen_at=$(report_count)
    frozen_report=$(last_report)
    xdotool mousemove 100 100
    sleep 0.5
    [ "$(report_count)" = "$frozen_at" ] || fail "chord held: reports were still sent"
    [ "$(last_report)" = "$frozen_report" ] || fail "chord held: the joystick moved"
    xdotool keyup Shift_L
    expect_report 2560 3200 2560 "chord released"
    xdotool keyup Control_L
    ;;
  capture)
    # The key that ends a capture belongs to it alone: the bottom row's accelerator letters
    # click nothing, Space and Enter press nothing and start no second capture, Tab and the
    # arrows move neither the focus nor the page, and the program runs on.
    wait_until 10 test -s "$window" || fail "no window state"
    read -r _ _ tab_x tab_y < <(window_line "tab 3")
    xdotool mousemove "$tab_x" "$tab_y" click 1
    wait_until 3 page_is 3 || fail "the Joystick Buttons page did not open"
    cell=7  # joystick button 2, last slot
    read -r _ _ slot_x slot_y _ < <(window_line "slot $cell")
    sleep 0.2
    before=$(window_except_slot $cell)
    for key in z:Z x:X d:D space:Space Return:Enter Escape:Esc Tab:Tab Right:Right \
               Left:Left Down:Down q:Q; do
      name=${key%%:*}
      caption="(${key#*:})"
      xdotool mousemove "$slot_x" "$slot_y"
      xdotool mousedown 1
      sleep 0.1
      xdotool mouseup 1
      wait_until 3 capturing_is 1 || fail "$name: no capture"
      sleep 0.2
      xdotool key "$name"
      wait_until 3 slot_caption_is $cell "$caption" ||
        fail "$name: the slot reads \"$(slot_caption $cell)\""
      # Whatever the key could still set off has had time to show.
      sleep 0.5
      kill -0 "$pid" 2>/dev/null || fail "$name: the program ended"
      capturing_is 0 || fail "$name: a second capture started"
      slot_caption_is $cell "$caption" || fail "$name: the slot changed to $(slot_caption $cell)"
      after=$(window_except_slot $cell)
      [ "$after" = "$before" ] ||
        fail "$name: the window changed: $(diff <(echo "$before") <(echo "$after") | head -n 5)"
    done
      ;;
    capture_click)
    # A define button clicked in one command, as a touchpad tap does: the click's press and
    # release reach the window and the hooks at about the same time. Each capture it starts
    # must wait for the next key, and that key must land in the clicked slot. The window sits
    # at the top left corner; on the "Joystick Buttons" page the first two slots of joystick
    # buttons 2..7 are clicked, each capture ended by K.
    xdotool mousemove 314 11 click 1
    for button in 2 3 4 5 6 7; do
      for slot_x in 70 218; do
        what="joystick button $button, slot at x $slot_x"
        xdotool mousemove "$slot_x" $((52 + 43 * (button - 1))) click 1
        wait_until 3 capture_shown || fail "$what: no capture waiting after the click"
        # Ticks go on inside the wait; a click still on its way would end it by now.
        sleep 0.3
        capture_shown || fail "$what: the click that started the capture ended it"
        # The next click comes at once: only K itself belongs to the capture.
        xdotool key k
        wait_until 3 capture_gone || fail "$what: K did not end the capture"
      done
    done
    # Every slot holds K: holding it presses joystick buttons 2..7, and only them.
    buttons_are() { [ "$(field 5)" = "$1" ]; }
    xdotool keydown k
    wait_until 3 buttons_are 01111110 || fail "K held: expected buttons 01111110, got $(field 5)"
    xdotool keyup k
    wait_until 3 buttons_are 00000000 || fail "K released: buttons stay $(field 5)"
    ;;
  capture_release_off)
    # A capture ended by a press on the capture window whose release comes off every window of
    # ours: the next click on a tab still turns the page.
    wait_until 10 test -s "$window" || fail "no window state"
    read -r _ _ buttons_x buttons_y < <(window_line "tab 3")
    read -r _ _ test_x test_y < <(window_line "tab 5")
    for round in 1 2 3; do
      xdotool mousemove "$buttons_x" "$buttons_y" click 1
      wait_until 3 page_is 3 || fail "round $round: the Joystick Buttons page did not open"
      read -r _ _ slot_x slot_y _ < <(window_line "slot 7")
      xdotool mousemove "$slot_x" "$slot_y" click 1
      wait_until 3 capture_shown || fail "round $round: no capture"
      eval "$(xdotool search --onlyvisible --name 'Assign joystick button' getwindowgeometry --shell)"
      # shellcheck disable=SC2153 # set by the eval above
      xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) mousedown 1
      wait_until 3 capture_gone || fail "round $round: the press did not end the capture"
      xdotool mousemove 1200 1000 mouseup 1
      wait_until 3 slot_caption_is 7 "(Button1)" || fail "round $round: the slot reads $(slot_caption 7)"
      xdotool mousemove "$test_x" "$test_y" click 1
      wait_until 3 page_is 5 || fail "round $round: the tab's click was lost"
    done
    ;;
  pause)
    # The Pause key becomes the pause key through the response dialog, captured like a
    # button slot; one press parks the joystick and frees the pointer, the next puts the pointer
    # back and resumes.
    wait_until 10 test -s "$window" || fail "no window state"
    read -r _ button_x button_y < <(window_line response-button)
    xdotool mousemove "$button_x" "$button_y" click 1
    wait_until 5 window_line_is response 1 || fail "no response dialog"
    # The dialog takes the keyboard once the server has put it on the screen.
    wait_until 5 focused_is Response || fail "the response dialog did not take the keyboard"
    # Esc cancels the dialog, as in any dialog; opened again, it goes on.
    xdotool key Escape
    wait_until 3 window_line_is response 0 || fail "Esc kept the dialog"
    xdotool mousemove "$button_x" "$button_y" click 1
    wait_until 5 window_line_is response 1 || fail "no response dialog the second time"
    # A slot that does not show is at -1 -1.
    pause_slot_shown() { ! window_line response-slot | grep -q -- " -1 -1"; }
    wait_until 3 pause_slot_shown || fail "the pause key slot is not on show"
    read -r _ slot_x slot_y _ < <(window_line response-slot)
    xdotool mousemove "$slot_x" "$slot_y" mousedown 1
    sleep 0.1
    xdotool mouseup 1
    wait_until 3 capturing_is 1 || fail "the pause key slot started no capture"
    sleep 0.2
    xdotool key Pause
    wait_until 3 capturing_is 0 || fail "Pause did not end the capture"
    read -r _ ok_x ok_y < <(window_line response-ok)
    xdotool mousemove "$ok_x" "$ok_y" click 1
    wait_until 3 window_line_is response 0 || fail "OK kept the dialog"
    # No window manager runs here: the program itself gives the main window the keyboard back.
    wait_until 3 focused_is Stickvane || fail "the main window does not have the keyboard after the dialog"
    window_line settings | grep -q "pause.key=19" || fail "OK did not take the key: $(window_line settings)"

    # The test page is refreshed only while it shows.
    read -r _ _ tab_x tab_y < <(window_line "tab 5")
    xdotool mousemove "$tab_x" "$tab_y" click 1
    wait_until 3 page_is 5 || fail "the Test Joystick page did not open"
    xdotool mousemove 320 512
    expect_report 8192 16384 8192 "before the pause"
    throttle=$(field 3)
    # A tap as short as the X server makes it: press and release with no delay between.
    xdotool key --delay 0 Pause
    expect_report 16384 16384 16384 "paused"
    [ "$(field 3)" = "$throttle" ] || fail "paused: the throttle moved to $(field 3)"
    [ "$(field 5)" = 00000000 ] || fail "paused: buttons $(field 5)"
    wait_until 3 window_line_is joystick Paused ||
      fail "paused: the test page shows $(window_line joystick)"
    paused_at=$(report_count)
    # The pointer is free, and Alt does not pull it to the middle.
    xdotool mousemove 1000 100
    xdotool keydown Alt_L
    sleep 0.5
    xdotool keyup Alt_L
    pointer_is 1000 100 || fail "paused: the pointer was moved"
    [ "$(report_count)" = "$paused_at" ] || fail "paused: reports were still sent"
    xdotool key --delay 0 Pause
    expect_pointer 320 512 "resumed: the pointer is back"
    expect_report 8192 16384 8192 "resumed"
    ;;
  dialogs)
    # The file dialog and the message box have no owner; once they go, the keyboard is back
    # with the main window, where Alt+X ends the program.
    # The X server's focus is not enough: Alt+L is the program's once Qt has taken the window
    # for the active one. The first file dialog reads the MIME database and the icon theme,
    # which the sanitizers on a busy machine make slow: its bound is a long one.
    wait_until 10 focused_is Stickvane || fail "the main window never took the keyboard"
    wait_until 10 window_line_is active Stickvane || fail "Qt never made the main window active"
    xdotool key alt+l
    wait_until 30 focused_is Open || fail "Alt+L opened no file dialog with the keyboard"
    wait_until 10 window_line_is active Open || fail "Qt never made the file dialog active"
    xdotool key Escape
    wait_until 10 focused_is Stickvane || fail "the keyboard did not come back after the file dialog"
    xdotool key alt+x
    wait_until 10 not_running || fail "Alt+X after the file dialog did not end the program"
    ;;
  config)
    # Loaded at start, before the first tick: no row moves the stick, so the first report has
    # every axis in the middle although the pointer is in the corner.
    first=$(head -n 1 "$reports")
    [ "$(awk '{print $1, $2, $4}' <<<"$first")" = "16384 16384 16384" ] ||
      fail "the first report is not the file's: $first"
    wait_until 10 test -s "$window" || fail "no window state"
    expected="settings $(tr -d '\r' <"$config_file" | tr '\n' ' ' | sed 's/ $//')"
    # The window's line has a blank for each line end of the file.
    [ "$(window_line settings | tr -s ' ' | sed 's/ $//')" = "$expected" ] ||
      fail "the window holds other settings: $(window_line settings)"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "ok: $case_name ($(report_count) reports)"
