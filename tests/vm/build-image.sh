#!/usr/bin/env bash
# Builds what the uinput VM test boots: Debian's kernel and its input modules, taken from the
# kernel package unpacked in the work folder (never installed on this machine), and an
# initramfs of busybox, the check program and an init script.
#
#   build-image.sh WORK_DIR CHECK_PROGRAM
#   build-image.sh --shared WORK_DIR
#
# The second form holds no check program: its init mounts the host's files, shared read-only
# over virtio 9p, and runs the script the host names on the kernel command line (init-shared.sh).
#
# Prints the paths of the kernel and the initramfs, one a line. The kernel package is kept in
# WORK_DIR (or in $STICKVANE_VM_CACHE when set, so several build folders can share one), so
# only the first run downloads it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/vm-common.sh
. "$here/vm-common.sh"

shared=false
if [ "${1:-}" = --shared ]; then
  shared=true
  shift
fi
work=${1:?work folder}
check=${2:-}
cache=${STICKVANE_VM_CACHE:-$work/cache}
mkdir -p "$work" "$cache"

require_tools setup-linux-vm.sh readelf dpkg-deb tar cpio modinfo
if ! $shared; then
  if [ -z "$check" ] || [ ! -x "$check" ]; then
    unavailable "the static check program was not built (libevdev.a missing? install libevdev-dev)"
  fi
  is_static "$check" || { echo "FAIL: $check is not statically linked" >&2; exit 1; }
fi

busybox=$(command -v busybox || true)
if [ -z "$busybox" ] || ! is_static "$busybox"; then
  unavailable "no static busybox (busybox-static)"
fi

# --- The kernel -------------------------------------------------------------------------------
# The package that linux-image-amd64 currently points at; once fetched, the cached one is used
# so a second run needs neither the package lists nor the network.
kernel_dir=$cache/kernel
mkdir -p "$kernel_dir"
package=""
[ -f "$kernel_dir/package" ] && package=$(cat "$kernel_dir/package")
if [ -z "$package" ] || ! ls "$kernel_dir/$package"_*.deb >/dev/null 2>&1; then
  require_tools setup-linux-vm.sh apt-cache apt-get
  package=$(apt-cache depends linux-image-amd64 2>/dev/null |
              sed -n 's/^ *Depends: \(linux-image-[^ ]*\).*/\1/p' | head -n 1)
  [ -n "$package" ] ||
    unavailable "apt does not know linux-image-amd64 (run apt-get update)"
  echo "build-image: downloading $package" >&2
  # apt-get download writes to the current folder. It gets a folder of its own, so an
  # interrupted download never looks like a cached package.
  rm -rf "$kernel_dir/download"
  mkdir -p "$kernel_dir/download"
  if ! (cd "$kernel_dir/download" && apt-get download -q "$package" >../download.log 2>&1); then
    cat "$kernel_dir/download.log" >&2
    unavailable "cannot download $package"
  fi
  mv "$kernel_dir/download/$package"_*.deb "$kernel_dir/"
  rm -rf "$kernel_dir/download"
  echo "$package" > "$kernel_dir/package"
fi
debs=("$kernel_dir/$package"_*.deb)
deb=${debs[0]}

# Only the kernel, the list of built-in modules and the input drivers are unpacked: the whole
# package unpacks to half a gigabyte of modules the test never loads.
tree=$kernel_dir/$package
unpack() {
  dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$tree" --wildcards "$@"
}
if [ ! -f "$tree/.unpacked" ]; then
  rm -rf "$tree"
  mkdir -p "$tree"
  dpkg-deb -c "$deb" | awk '{ print $NF }' > "$tree/contents"
  unpack './boot/vmlinuz-*' './lib/modules/*/modules.builtin' \
    './lib/modules/*/kernel/drivers/input/*'
  touch "$tree/.unpacked"
fi
found=("$tree"/boot/vmlinuz-*)
vmlinuz=${found[0]}
found=("$tree"/lib/modules/*)
moddir=${found[0]}

# --- The modules ------------------------------------------------------------------------------
# evdev gives readers their /dev/input/event* nodes; uinput is what the joystick is made with.
# Either may be built into the kernel, and either may need others first.
staging=$work/initramfs
rm -rf "$staging"
mkdir -p "$staging"/{bin,dev,proc,sys,modules}
: > "$staging/modules/order"

# The module's file, unpacked on first use when it lies outside the input drivers.
find_module() {
  local member
  member=$(grep -E "/$1\.ko(\.xz|\.zst|\.gz)?\$" "$tree/contents" | head -n 1)
  [ -n "$member" ] || return 0
  [ -f "$tree/$member" ] || unpack "$member"
  echo "$tree/$member"
}

declare -A added=()
add_module() {
  local name=$1 file deps dep
  name=${name//-/_}
  [ -z "${added[$name]:-}" ] || return 0
  added[$name]=1
  file=$(find_module "$name")
  [ -n "$file" ] || file=$(find_module "${name//_/-}")
  if [ -z "$file" ]; then
    if grep -qE "/(${name}|${name//_/-})\.ko$" "$moddir/modules.builtin"; then return 0; fi
    echo "FAIL: module $name is neither in $package nor built in" >&2
    exit 1
  fi
  deps=$(modinfo -F depends "$file")
  for dep in ${deps//,/ }; do add_module "$dep"; done
  # busybox insmod loads plain ELF only.
  local out=$staging/modules/$name.ko
  case "$file" in
    *.xz) xz -dc "$file" > "$out" ;;
    *.zst) zstd -qdc "$file" > "$out" ;;
    *.gz) gzip -dc "$file" > "$out" ;;
    *) cp "$file" "$out" ;;
  esac
  echo "$name.ko" >> "$staging/modules/order"
}
add_module evdev
add_module uinput
if $shared; then
  add_module virtio_pci
  add_module 9pnet_virtio
  add_module 9p
fi

# --- The initramfs ----------------------------------------------------------------------------
cp "$busybox" "$staging/bin/busybox"
for applet in sh mount insmod poweroff cat ls chroot mkdir sed; do
  ln -s busybox "$staging/bin/$applet"
done
if $shared; then
  cp "$here/init-shared.sh" "$staging/init"
  mkdir -p "$staging/host"
else
  cp "$here/init.sh" "$staging/init"
  cp "$check" "$staging/uinput_vm_check"
fi
cp "$here/init-common.sh" "$staging/init-common.sh"
chmod 755 "$staging/init"

image=$work/initramfs.cpio
(cd "$staging" && find . | LC_ALL=C sort | cpio --quiet -o -H newc -R 0:0) > "$image.tmp"
mv "$image.tmp" "$image"

echo "$vmlinuz"
echo "$image"
