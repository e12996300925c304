# Sourced by the run scripts. start_private_xvfb <log>: starts Xvfb on a free display, exports
# DISPLAY for it and leaves its process id in xvfb_pid, for the caller to end.
start_private_xvfb() {
  local log="$1" displayfd
  displayfd="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfd" </dev/null >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$displayfd" && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$log" >&2; rm -f "$displayfd"; return 1; }
    sleep 0.1
  done
  DISPLAY=":$(head -1 "$displayfd")"
  export DISPLAY
  rm -f "$displayfd"
}
