#!/bin/sh
# Makes the release zip from the build, as `--target package` does, and unpacks it into a
# folder whose name has a blank and a letter outside the ANSI code page, where the release zip
# test runs the program.
#
#   release_zip.sh <windows build folder> <folder to unpack into> <objdump>
set -eu
[ $# -eq 3 ] || { echo "usage: $0 <windows build folder> <folder to unpack into> <objdump>" >&2; exit 2; }
build=$1
dest=$2
objdump=$3
work=$build/release-zip-test
rm -rf "$work" "$dest"
mkdir -p "$work" "$dest"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  exit 1
}
set -- "$work"/Stickvane-*-win64.zip
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "release_zip: no Stickvane-<version>-win64.zip made" >&2
  exit 1
fi
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
(cd "$dest" && cmake -E tar xf "$zip")
# The program ships without its debug information.
for module in "$dest"/*/Stickvane.exe "$dest"/*/Hook.dll; do
  if "$objdump" -h "$module" | grep '\.debug_' >/dev/null; then  # to the end: no SIGPIPE
    echo "release_zip: $(basename "$module") keeps its debug information" >&2
    exit 1
  fi
done
echo "release_zip: $(basename "$zip") unpacked into $dest:"
(cd "$dest" && find . -type f | sort)
