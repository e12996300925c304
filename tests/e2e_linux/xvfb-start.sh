#!/usr/bin/env bash
# xvfb-start.sh <state-folder>: starts Xvfb on a free display for the tests of this folder and
# leaves its display number and process id in the state folder. Where Xvfb, xdotool or
# xrandr is missing, it leaves the reason instead, so the tests say "skipped" (under CI they fail).
set -euo pipefail
state="$1"
mkdir -p "$state"
rm -f "$state/display" "$state/pid" "$state/skip" "$state/displayfd"

for tool in Xvfb xdotool xrandr; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ "${CI:-}" = true ]; then
      echo "$tool is missing; scripts/setup-linux.sh installs it" >&2
      exit 1
    fi
    echo "$tool is missing; scripts/setup-linux.sh installs it" >"$state/skip"
    echo "skipped: $(cat "$state/skip")"
    exit 0
  fi
done

# -displayfd: Xvfb picks a free display and writes its number once it accepts connections.
# Its output goes to a file so that ctest does not wait on it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$state/displayfd" </dev/null >"$state/xvfb.log" 2>&1 &
pid=$!
echo "$pid" >"$state/pid"

for _ in $(seq 100); do
  if grep -q '^[0-9][0-9]*$' "$state/displayfd" 2>/dev/null; then
    head -1 "$state/displayfd" >"$state/display"
    echo "Xvfb :$(cat "$state/display") (pid $pid)"
    exit 0
  fi
  if ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.1
done
echo "Xvfb did not start:" >&2
cat "$state/xvfb.log" >&2
kill "$pid" 2>/dev/null || true
exit 1
