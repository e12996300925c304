# Shared by the VM test scripts (sourced, not run).

# A tool or download the test needs is not there. On a developer's machine the test says
# "skipped" with the reason (exit 77); under CI every suite must run, so it is a failure.
unavailable() {
  if [ "${CI:-}" = "true" ]; then
    echo "FAIL: $* (CI must have it: run scripts/setup-linux-vm.sh)" >&2
    exit 1
  fi
  echo "skipped: $* (scripts/setup-linux-vm.sh installs what is missing)" >&2
  exit 77
}

require_tool() {
  command -v "$1" >/dev/null 2>&1 || unavailable "$1 not found${2:+ ($2)}"
}

# True when the ELF file needs no program interpreter, that is, runs without shared libraries.
is_static() {
  ! readelf -l "$1" 2>/dev/null | grep -q 'program interpreter'
}
