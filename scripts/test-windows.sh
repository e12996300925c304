#!/usr/bin/env bash
# Sets up, cross-builds and tests the Windows build: the tests run under Wine on a virtual
# display, in a Wine prefix made fresh for the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-windows.sh

jobs=$(nproc)
echo "== windows"
cmake --preset windows
cmake --build --preset windows -j "$jobs"
ctest --preset windows -j "$jobs"
