# shellcheck shell=bash
# Shared by the VM test scripts (sourced, not run).
vm_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
. "$vm_here/../../scripts/lib/common.sh"

# A tool or download the test needs is not there: skipped on a developer's machine, a failure
# under CI.
unavailable() {
  skip_or_fail "$* (scripts/setup-linux-vm.sh installs what is missing)"
}

# True when the ELF file needs no program interpreter, that is, runs without shared libraries.
is_static() {
  ! readelf -l "$1" 2>/dev/null | grep 'program interpreter' >/dev/null  # to the end: no SIGPIPE
}

# vm_image <work> <build-image.sh argument...>: builds the machine's kernel and initramfs
# (build-image.sh) and sets kernel and initramfs to their paths; a skip or failure there ends
# the test the same way.
# shellcheck disable=SC2034 # kernel and initramfs are the caller's
vm_image() {
  local work=$1 status=0 built
  shift
  "$vm_here/build-image.sh" "$@" >"$work/image.paths" || status=$?
  [ "$status" -eq 0 ] || exit "$status"
  mapfile -t built <"$work/image.paths"
  kernel=${built[0]}
  initramfs=${built[1]}
}

# boot_vm <log> <timeout> <qemu option...>: boots a machine of one processor without network
# or screen, its serial console in <log>, and waits until it powers off, for <timeout> seconds
# at the most; there is no KVM here, so qemu emulates the processor in software. With
# -no-reboot and the kernel's panic=-1, a kernel panic (such as init dying) ends qemu at once
# instead of waiting for the timeout.
boot_vm() {
  local log=$1 timeout=$2 deadline
  shift 2
  : >"$log"
  qemu-system-x86_64 -machine q35,accel=tcg -cpu max -smp 1 \
    -nographic -no-reboot -nic none -vga none "$@" </dev/null >"$log" 2>&1 &
  vm_pid=$!
  trap stop_vm EXIT
  deadline=$(($(date +%s) + timeout))
  while kill -0 "$vm_pid" 2>/dev/null; do
    if [ "$(date +%s)" -ge "$deadline" ]; then
      echo "FAIL: the VM did not finish within ${timeout}s" >&2
      break
    fi
    sleep 0.2
  done
  stop_vm
}

vm_pid=""
stop_vm() {
  [ -n "$vm_pid" ] || return 0
  stop_process "$vm_pid" 2
  wait "$vm_pid" 2>/dev/null || true
  vm_pid=""
}

# vm_verdict <log> <start> <what> <pattern>: exits 0 when the machine's console says PASS,
# showing its lines that match the pattern, or else 1 with the whole console. The console
# ends lines with CR LF, and the firmware clears the screen.
vm_verdict() {
  local log=$1 start=$2 what=$3 pattern=$4 elapsed
  elapsed=$(($(date +%s) - start))
  sed -e 's/\r$//' -e 's/\x1bc//g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$log" >"$log.txt"
  if grep -qx 'STICKVANE-VM-RESULT: PASS' "$log.txt"; then
    grep -E "$pattern" "$log.txt" || true
    echo "PASS: $what in the VM (${elapsed}s)"
    exit 0
  fi
  echo "---- serial console ----"
  cat "$log.txt"
  echo "------------------------"
  echo "FAIL: $what in the VM (${elapsed}s)"
  exit 1
}
