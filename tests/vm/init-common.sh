# shellcheck shell=sh disable=SC2034 # verdict is the init script's to read
# Sourced by the test machine's init scripts, first thing: the kernel's file systems and the
# input modules of the initramfs. Sets verdict to PASS, or FAIL when a module did not load.
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev

verdict=PASS
while read -r module; do
  [ -n "$module" ] || continue
  if ! insmod "/modules/$module"; then
    echo "stickvane-vm: cannot load $module"
    verdict=FAIL
  fi
done </modules/order
