#!/usr/bin/env bash
# Boots Debian's kernel in qemu with an initramfs that creates the Stickvane joystick through
# uinput and reads it back through evdev (uinput_vm_check.cpp). Exits 0 only when the machine
# reports PASS; 77 (skipped) when a tool is missing on a developer's machine.
#
#   run-uinput-vm.sh WORK_DIR CHECK_PROGRAM
#
# STICKVANE_VM_TIMEOUT (seconds, default 300) bounds the boot and the check; there is no KVM
# here, so qemu emulates the processor in software.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/vm-common.sh"

work=${1:?work folder}
check=${2:-}
timeout=${STICKVANE_VM_TIMEOUT:-300}
mkdir -p "$work"

require_tool qemu-system-x86_64 "qemu-system-x86"
start=$(date +%s)

status=0
"$here/build-image.sh" "$work" "$check" > "$work/image.paths" || status=$?
[ "$status" -eq 0 ] || exit "$status"
mapfile -t built < "$work/image.paths"
kernel=${built[0]}
initramfs=${built[1]}

log=$work/serial.log
: > "$log"
qemu_pid=""
stop_qemu() {
  [ -n "$qemu_pid" ] || return 0
  if kill -0 "$qemu_pid" 2>/dev/null; then
    kill "$qemu_pid" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$qemu_pid" 2>/dev/null || break; sleep 0.2; done
    kill -9 "$qemu_pid" 2>/dev/null || true
  fi
  wait "$qemu_pid" 2>/dev/null || true
  qemu_pid=""
}
trap stop_qemu EXIT

# panic=-1 with -no-reboot turns a kernel panic (such as init dying) into qemu's exit, so a
# broken image ends the run at once instead of waiting for the timeout.
qemu-system-x86_64 \
  -machine q35,accel=tcg -cpu max -smp 1 -m 512M \
  -nographic -no-reboot -nic none -vga none \
  -kernel "$kernel" -initrd "$initramfs" \
  -append "console=ttyS0 panic=-1 quiet" \
  < /dev/null > "$log" 2>&1 &
qemu_pid=$!

deadline=$(( $(date +%s) + timeout ))
while kill -0 "$qemu_pid" 2>/dev/null; do
  if [ "$(date +%s)" -ge "$deadline" ]; then
    echo "FAIL: the VM did not finish within ${timeout}s" >&2
    stop_qemu
    break
  fi
  sleep 0.2
done
stop_qemu

elapsed=$(( $(date +%s) - start ))
# The serial console ends lines with CR LF, and the firmware clears the screen.
sed -e 's/\r$//' -e 's/\x1bc//g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$log" > "$log.txt"
if grep -qx 'STICKVANE-VM-RESULT: PASS' "$log.txt"; then
  grep -E '(joystick at|uinput check:)' "$log.txt" || true
  echo "PASS: uinput joystick in the VM (${elapsed}s)"
  exit 0
fi
echo "---- serial console ----"
cat "$log.txt"
echo "------------------------"
echo "FAIL: uinput joystick in the VM (${elapsed}s)"
exit 1
