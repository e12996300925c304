#!/bin/sh
# The test machine's first and only process: mount the kernel's file systems, load the input
# modules, run the check, print the verdict the host looks for, and power off.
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
done < /modules/order

if [ "$verdict" = PASS ]; then
  /uinput_vm_check || verdict=FAIL
fi
echo "STICKVANE-VM-RESULT: $verdict"
poweroff -f
