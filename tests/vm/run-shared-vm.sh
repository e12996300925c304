#!/usr/bin/env bash
# Boots Debian's kernel in qemu with the host's files shared read-only over virtio 9p and runs
# one program of this build inside it, as root, against the guest's real kernel devices (evdev,
# uinput), on Qt's offscreen platform. Exits 0 only when the program succeeds there; 77
# (skipped) when a tool is missing on a developer's machine.
#
#   run-shared-vm.sh WORK_DIR PROGRAM [ARGUMENT...]
#
# STICKVANE_VM_TIMEOUT (seconds, default 600) bounds the boot and the run; there is no KVM
# here, so qemu emulates the processor in software.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/vm-common.sh"

work=$(mkdir -p "${1:?work folder}" && cd "$1" && pwd)
shift
program=${1:?program}
shift
timeout=${STICKVANE_VM_TIMEOUT:-600}

require_tool qemu-system-x86_64 "qemu-system-x86"
start=$(date +%s)

status=0
"$here/build-image.sh" --shared "$work" > "$work/image.paths" || status=$?
[ "$status" -eq 0 ] || exit "$status"
mapfile -t built < "$work/image.paths"
kernel=${built[0]}
initramfs=${built[1]}

# What the guest runs, read through the share: the program with its arguments, quoted.
guest=$work/guest.sh
{
  echo '#!/bin/sh'
  echo 'export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/run/runtime LANG=C.UTF-8'
  echo 'mkdir -p /run/runtime && chmod 700 /run/runtime'
  printf 'exec'
  printf " '%s'" "$program" "$@"
  echo
} > "$guest"
chmod 755 "$guest"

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

qemu-system-x86_64 \
  -machine q35,accel=tcg -cpu max -smp 1 -m 1024M \
  -nographic -no-reboot -nic none -vga none \
  -virtfs local,path=/,mount_tag=host,security_model=none,readonly=on,multidevs=remap \
  -kernel "$kernel" -initrd "$initramfs" \
  -append "console=ttyS0 panic=-1 quiet stickvane.script=$guest" \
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
sed -e 's/\r$//' -e 's/\x1bc//g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$log" > "$log.txt"
name=$(basename "$program")
if grep -qx 'STICKVANE-VM-RESULT: PASS' "$log.txt"; then
  grep -E '(figures|check:)' "$log.txt" || true
  echo "PASS: $name in the VM (${elapsed}s)"
  exit 0
fi
echo "---- serial console ----"
cat "$log.txt"
echo "------------------------"
echo "FAIL: $name in the VM (${elapsed}s)"
exit 1
