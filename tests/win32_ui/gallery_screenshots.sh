#!/bin/sh
# Screenshots of the control gallery under Wine, one per page shown:
#
#   gallery_screenshots.sh <wine folder> <ui_gallery.exe> <output folder>
#
# Runs in the Wine session of the tests (STICKVANE_WINE_SESSION=1), on its display.
set -eu
[ $# -eq 3 ] || { echo "usage: $0 <wine folder> <ui_gallery.exe> <output folder>" >&2; exit 2; }
dir=$1
gallery=$2
out=$3
here=$(dirname "$0")
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
. "$here/../../scripts/lib/common.sh"

require_tools setup-windows.sh import
[ -s "$dir/ready" ] || skip_or_fail "no Wine session in $dir"
display=:$(cat "$dir/ready")
mkdir -p "$out"

shoot() { # <page index> <file name>
  marker=$dir/gallery-shown
  rm -f "$marker"
  sh "$here/../../cmake/wine-run.sh" "$dir" "$gallery" "$1" "$marker" &
  pid=$!
  i=0
  until [ -s "$marker" ]; do
    i=$((i + 1))
    if [ $i -gt 300 ] || ! kill -0 $pid 2>/dev/null; then
      echo "gallery: the window did not show" >&2
      kill $pid 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
  import -display "$display" -window root "$out/$2"
  rm -f "$marker"
  wait $pid
  echo "gallery: $out/$2"
}

shoot 0 gallery.png
shoot 3 gallery-buttons.png
shoot 5 gallery-test-page.png
