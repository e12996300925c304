#!/usr/bin/env bash
# installed-program-e2e.sh <prefix> <work-folder>: the program as users get it, run from an
# install tree (cmake --install): it finds libHook.so in the install's library folder, and its
# hooks and pointer moves work. Without /dev/uinput access the program warns once that it cannot
# reach the joystick and runs on; the test answers that warning. With a missing or broken hook
# library the program would warn and end, which the test sees as the pointer left alone.
set -euo pipefail
prefix="$1"
work="$2"
case_name=installed
mkdir -p "$work"
log="$work/installed.log"

# shellcheck source=SCRIPTDIR/e2e-common.sh
. "$(dirname "$0")/e2e-common.sh"

[ -x "$prefix/bin/stickvane" ] || fail "no $prefix/bin/stickvane"
[ ! -e "$prefix/bin/libHook.so" ] || fail "libHook.so lies beside the installed program"
[ -f "$prefix/lib/stickvane/libHook.so" ] || fail "no $prefix/lib/stickvane/libHook.so"
[ -f "$prefix/lib/udev/rules.d/60-stickvane-uinput.rules" ] || fail "no udev rule installed"
[ -f "$prefix/share/applications/stickvane.desktop" ] || fail "no desktop entry installed"

main_window_shown() { xdotool search --onlyvisible --name '^Stickvane$' >/dev/null 2>&1; }
warning_shown() { xdotool search --onlyvisible --name '^Warning!$' >/dev/null 2>&1; }

start_program "$prefix/bin/stickvane"
wait_until 30 eval 'main_window_shown || warning_shown' || fail "no window within 30 s"
# The window is shown once start-up is over, so a warning comes first.
if ! main_window_shown; then
  warning=$(xdotool search --onlyvisible --name '^Warning!$' | head -1)
  xdotool windowfocus "$warning" key Return
  wait_until 10 main_window_shown || fail "the program did not run on after its warning"
fi

xdotool mousemove 100 900 keydown Alt_L
expect_pointer 640 512 "Alt held"
xdotool keyup Alt_L
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "ok: installed program"
