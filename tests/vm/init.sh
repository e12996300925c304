#!/bin/sh
# The test machine's first and only process: mount the kernel's file systems, load the input
# modules, run the check, print the verdict the host looks for, and power off.
# shellcheck source=SCRIPTDIR/init-common.sh
. /init-common.sh

if [ "$verdict" = PASS ]; then
  /uinput_vm_check || verdict=FAIL
fi
echo "STICKVANE-VM-RESULT: $verdict"
poweroff -f
