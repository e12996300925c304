#!/usr/bin/env bash
# deb-package.sh <build-folder> <work-folder>: makes the Debian package with cpack, checks what
# it holds and what it depends on, and unpacks it with dpkg -x into <work-folder>/root, where
# the installed-program test then runs it from root/usr.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
. "$(dirname "$0")/../../scripts/lib/common.sh"
build="$1"
work="$2"
fail() { test_failed deb "$*"; }
require_tools setup-linux.sh cpack dpkg-deb dpkg-shlibdeps lintian

rm -rf "$work"
mkdir -p "$work/out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/out/stickvane_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in $(ls "$work/out")"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/bin/stickvane ./usr/lib/stickvane/libHook.so \
  ./usr/share/applications/stickvane.desktop \
  ./usr/share/icons/hicolor/256x256/apps/stickvane.png \
  ./usr/lib/udev/rules.d/60-stickvane-uinput.rules ./usr/share/doc/stickvane/copyright \
  ./usr/share/doc/stickvane/changelog.gz ./usr/share/man/man1/stickvane.1.gz; do
  grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
if grep -E '^\./usr/(bin|lib)/.*(test|bench)' <<<"$contents"; then fail "test programs packaged"; fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6widgets6 libevdev2 libudev1 libx11-6 libxi6; do
  grep -q "\b$library\b" <<<"$depends" || fail "no dependency on $library"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "not amd64"

# What a Debian user's tools would say of it: no error and no warning.
lintian --allow-root --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian finds faults"; }
# The uinput rule is applied when the package is installed, without failing where udev is not
# running; no ldconfig for the private library.
dpkg-deb -e "$deb" "$work/control"
grep -q 'udevadm trigger --name-match=uinput' "$work/control/postinst" ||
  fail "the postinst does not apply the uinput rule"
if grep -qs ldconfig "$work/control/postinst" "$work/control/postrm"; then
  fail "a maintainer script calls ldconfig"
fi
sh -n "$work/control/postinst" || fail "the postinst is no valid shell script"

dpkg -x "$deb" "$work/root"
grep -qx 'Icon=stickvane' "$work/root/usr/share/applications/stickvane.desktop" ||
  fail "the desktop entry names no icon"
echo "ok: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
