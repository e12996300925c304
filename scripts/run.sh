#!/usr/bin/env bash
# Sets up, builds and starts Stickvane.
#   scripts/run.sh            the Linux program, on this display (or on Xvfb, with screenshots,
#                             when there is none)
#   scripts/run.sh --windows  the Windows program under Wine
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") exec bash scripts/run-linux.sh ;;
  --windows) exec bash scripts/run-windows.sh ;;
  *)
    echo "usage: scripts/run.sh [--windows]" >&2
    exit 2
    ;;
esac
