#!/usr/bin/env bash
# Boots Debian's kernel in qemu with an initramfs that creates the Stickvane joystick through
# uinput and reads it back through evdev (uinput_vm_check.cpp). Exits 0 only when the machine
# reports PASS; 77 (skipped) when a tool is missing on a developer's machine.
#
#   run-uinput-vm.sh WORK_DIR CHECK_PROGRAM
#
# STICKVANE_VM_TIMEOUT (seconds, default 300) bounds the boot and the check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/vm-common.sh
. "$here/vm-common.sh"

work=${1:?work folder}
check=${2:-}
timeout=${STICKVANE_VM_TIMEOUT:-300}
mkdir -p "$work"

require_tools setup-linux-vm.sh qemu-system-x86_64
start=$(date +%s)

vm_image "$work" "$work" "$check"
boot_vm "$work/serial.log" "$timeout" -m 512M \
  -kernel "$kernel" -initrd "$initramfs" -append "console=ttyS0 panic=-1 quiet"
vm_verdict "$work/serial.log" "$start" "uinput joystick" '(joystick at|uinput check:)'
