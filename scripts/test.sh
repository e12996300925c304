#!/usr/bin/env bash
# Sets up, checks the sources' style (scripts/check-style.sh), builds and runs every test: the
# plain Linux build (tests, the qemu joystick test, and the benchmarks compiled), the unit and
# program tests again under the address and undefined-behaviour sanitizers, a minute of fuzzing
# the configuration reader, and the Windows build with its tests under Wine. Ends with the time
# each stage took.
#
# The builds compile through ccache (cmake/CompilerCache.cmake), so a second run, also in another
# clone, compiles little; the kernel the VM checks boot is kept in the user's cache folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/stages.sh
. scripts/lib/stages.sh

stage "set-up" bash scripts/setup.sh

jobs=$(nproc)
export STICKVANE_VM_CACHE="${STICKVANE_VM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stickvane/vm}"

build() {
  cmake --preset "$1" && cmake --build --preset "$1" -j "$jobs"
}

# The VM checks run beside the other Linux tests (one core boots the guest while the other runs
# the rest); their own time is read from ctest's summary per label.
linux_tests() {
  local log status=0
  log=$(mktemp)
  ctest --preset linux -j "$jobs" 2>&1 | tee "$log" || status=$?
  local vm
  vm=$(sed -n 's/^vm *= *\([0-9.]*\) sec.*/\1/p' "$log" | head -n 1)
  rm -f "$log"
  [ -z "$vm" ] || stage_note "of which the VM checks" "${vm%.*}"
  return "$status"
}

stage "style" bash scripts/check-style.sh
stage "linux build" build linux
stage "linux tests" linux_tests
stage "linux-sanitize build" build linux-sanitize
# The VM's check program is static and runs in the guest; it has nothing to sanitize.
stage "linux-sanitize tests" ctest --preset linux-sanitize -j "$jobs" -LE '^vm$'
stage "fuzz (build and 60 s)" bash scripts/fuzz.sh 60

bash scripts/test-windows.sh
