#!/usr/bin/env bash
# xvfb-stop.sh <state-folder>: stops the Xvfb that xvfb-start.sh started, by its process id.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
. "$(dirname "$0")/../../scripts/lib/common.sh"
state="$1"
rm -f "$state/display"
stop_recorded "$state/pid" Xvfb
