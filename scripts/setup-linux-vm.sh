#!/usr/bin/env bash
# Installs what the Linux joystick and its qemu test need on Debian 12: libevdev to build the
# uinput device, and qemu, busybox, cpio and the kernel-module tools to boot a Debian kernel
# with a small initramfs; libudev for the kernel input source tested there, and udev, whose
# udevadm the guest runs (from the host's files) to see how udev classifies the joystick; SDL 2,
# through which a check there reads the joystick as games do. The kernel itself is not installed
# here; the test downloads its package into the user's cache folder and unpacks it there.
# Safe to run again: apt-get only installs what is missing.
set -euo pipefail
here="$(dirname "$0")"

bash "$here/apt-install-missing.sh" \
  pkg-config libevdev-dev libevdev2 libudev-dev udev libsdl2-dev \
  qemu-system-x86 busybox-static cpio xz-utils zstd kmod binutils

# The VM test downloads the kernel package by name (never installing it), which needs
# package lists that know it.
if ! apt-cache show linux-image-amd64 >/dev/null 2>&1; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
fi
