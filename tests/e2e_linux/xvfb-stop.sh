#!/usr/bin/env bash
# xvfb-stop.sh <state-folder>: stops the Xvfb that xvfb-start.sh started, by its process id.
set -euo pipefail
state="$1"
[ -f "$state/pid" ] || exit 0
pid=$(cat "$state/pid")
rm -f "$state/pid" "$state/display"
# Only that process, and only while it still is our Xvfb (the id may have been reused).
if grep -q Xvfb "/proc/$pid/cmdline" 2>/dev/null; then
  kill "$pid"
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || exit 0
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
fi
