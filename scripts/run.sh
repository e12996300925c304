#!/usr/bin/env bash
# Sets up, builds and starts Stickvane.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Stickvane has no runnable build yet: the window and the platform backends are still to come." >&2
echo "scripts/test.sh builds and tests the core." >&2
exit 1
