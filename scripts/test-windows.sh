#!/usr/bin/env bash
# Sets up, cross-builds and tests the Windows build: the tests run under Wine on a virtual
# display, in a Wine prefix made fresh for the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/stages.sh
. scripts/lib/stages.sh

stage "windows set-up" bash scripts/setup-windows.sh

jobs=$(nproc)
build() {
  cmake --preset windows && cmake --build --preset windows -j "$jobs"
}
stage "windows build" build
stage "windows tests" ctest --preset windows -j "$jobs"
