#!/usr/bin/env bash
# Boots Debian's kernel in qemu with the host's files shared read-only over virtio 9p and runs
# one program of this build inside it, as root, against the guest's real kernel devices (evdev,
# uinput), on Qt's offscreen platform. Exits 0 only when the program succeeds there; 77
# (skipped) when a tool is missing on a developer's machine.
#
#   run-shared-vm.sh WORK_DIR PROGRAM [ARGUMENT...]
#
# STICKVANE_VM_TIMEOUT (seconds, default 600) bounds the boot and the run. With
# STICKVANE_VM_UDEVD=1 the guest runs udev (the host's systemd-udevd, from setup-linux-vm.sh)
# before the program, as a desktop does, so the devices the program makes carry udev's
# classification; without it the guest has no udev database at all. udevadm ignores trigger and
# settle in a chroot, so the devices that were there before it are not classified.
# STICKVANE_VM_GUEST_ENVIRONMENT (NAME=VALUE, space-separated) is exported in the guest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/vm-common.sh
. "$here/vm-common.sh"

work=$(mkdir -p "${1:?work folder}" && cd "$1" && pwd)
shift
program=${1-}
[ $# -gt 0 ] && shift
[ -n "$program" ] || unavailable "the check program was not built (is libsdl2-dev installed?)"
timeout=${STICKVANE_VM_TIMEOUT:-600}

require_tools setup-linux-vm.sh qemu-system-x86_64
start=$(date +%s)

vm_image "$work" --shared "$work"

# What the guest runs, read through the share: the program with its arguments, quoted.
guest=$work/guest.sh
{
  echo '#!/bin/sh'
  echo 'export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/run/runtime LANG=C.UTF-8'
  echo 'mkdir -p /run/runtime && chmod 700 /run/runtime'
  for assignment in ${STICKVANE_VM_GUEST_ENVIRONMENT:-}; do
    printf "export '%s'\n" "$assignment"
  done
  if [ "${STICKVANE_VM_UDEVD:-0}" = 1 ]; then
    echo '/lib/systemd/systemd-udevd --daemon || exit 1'
  fi
  printf 'exec'
  printf " '%s'" "$program" "$@"
  echo
} > "$guest"
chmod 755 "$guest"

boot_vm "$work/serial.log" "$timeout" -m 1024M \
  -virtfs local,path=/,mount_tag=host,security_model=none,readonly=on,multidevs=remap \
  -kernel "$kernel" -initrd "$initramfs" \
  -append "console=ttyS0 panic=-1 quiet stickvane.script=$guest"
vm_verdict "$work/serial.log" "$start" "$(basename "$program")" '(figures|check:)'
