#!/bin/sh
# The test machine's first process when the host's files are shared: load the input and 9p
# modules, mount the host's root read-only with the kernel's file systems over it, run the
# script named by stickvane.script= on the kernel command line inside it as root, print the
# verdict the host looks for, and power off.
# shellcheck source=SCRIPTDIR/init-common.sh
. /init-common.sh

script=$(sed -n 's/.*stickvane\.script=\([^ ]*\).*/\1/p' /proc/cmdline)
if [ "$verdict" = PASS ]; then
  if mount -t 9p -o ro,trans=virtio,version=9p2000.L,msize=524288,cache=loose host /host; then
    # The guest's own kernel file systems, and one empty writable place, /run, so nothing of
    # the host's udev shows. The host's /tmp stays visible: the build, and so the script, may
    # lie there.
    mount -t proc proc /host/proc
    mount -t sysfs sysfs /host/sys
    mount -t devtmpfs devtmpfs /host/dev
    mount -t tmpfs tmpfs /host/run
    mkdir -p /host/run/home /host/run/tmp
    chroot /host /bin/sh -c \
      "cd /run/home && HOME=/run/home TMPDIR=/run/tmp PATH=/usr/bin:/bin /bin/sh '$script'" ||
      verdict=FAIL
  else
    echo "stickvane-vm: cannot mount the host's files"
    verdict=FAIL
  fi
fi
echo "STICKVANE-VM-RESULT: $verdict"
poweroff -f
