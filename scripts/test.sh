#!/usr/bin/env bash
# Sets up, checks the sources' style (scripts/check-style.sh), builds and runs every test: the
# plain Linux build (tests, the qemu joystick test, and the benchmarks compiled), the unit and
# program tests again under the address and undefined-behaviour sanitizers, a minute of fuzzing
# the configuration reader, and the Windows build with its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
# One kernel download serves both builds.
export STICKVANE_VM_CACHE="${STICKVANE_VM_CACHE:-$PWD/build/vm-cache}"

echo "== style"
bash scripts/check-style.sh

echo "== linux"
cmake --preset linux
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"

echo "== linux-sanitize"
cmake --preset linux-sanitize
cmake --build --preset linux-sanitize -j "$jobs"
# The VM's check program is static and runs in the guest; it has nothing to sanitize.
ctest --preset linux-sanitize -j "$jobs" -LE '^vm$'

echo "== fuzz"
bash scripts/fuzz.sh 60

bash scripts/test-windows.sh
