#!/bin/sh
# Screenshots of the running Stickvane.exe under Wine: each page of the main window and the
# capture window, cropped to the window.
#
#   program_screenshots.sh <wine folder> <program_screenshots.exe> <output folder>
#       in the Wine session of the tests (STICKVANE_WINE_SESSION=1), on its display
#   program_screenshots.sh --update <windows build folder> [<dpi>]
#       in a session of its own, then copies the pictures into docs/screenshots/win32, or at
#       another DPI than 96 (the system DPI Wine takes from the registry) into
#       docs/screenshots/win32-<dpi>dpi
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
. "$repo/scripts/lib/common.sh"

if [ "${1:-}" = --update ]; then
  [ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 --update <windows build folder> [<dpi>]" >&2; exit 2; }
  build=$(cd "$2" && pwd)
  dpi=${3:-96}
  docs=$repo/docs/screenshots/win32
  [ "$dpi" = 96 ] || docs=$repo/docs/screenshots/win32-${dpi}dpi
  tool=$(find "$build" -name program_screenshots.exe | head -1)
  [ -n "$tool" ] || { echo "program_screenshots: build the program_screenshots target in $build first" >&2; exit 1; }
  session=$build/wine-screenshots
  out=$build/screenshots-update
  sh "$repo/cmake/wine-session.sh" start "$session"
  status=0
  if [ "$dpi" != 96 ]; then
    STICKVANE_WINE_SESSION=1 sh "$repo/cmake/wine-run.sh" "$session" reg add \
      'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null || status=$?
  fi
  [ $status -ne 0 ] || STICKVANE_WINE_SESSION=1 sh "$0" "$session" "$tool" "$out" || status=$?
  sh "$repo/cmake/wine-session.sh" stop "$session"
  [ $status -eq 0 ] || exit $status
  mkdir -p "$docs"
  cp "$out"/[1-9]-*.png "$out"/[1-9][0-9]-*.png "$docs/"
  echo "program_screenshots: copied into $docs"
  exit 0
fi

[ $# -eq 3 ] || { echo "usage: $0 <wine folder> <program_screenshots.exe> <output folder>" >&2; exit 2; }
dir=$1
tool=$2
out=$3
require_tools setup-windows.sh import
[ -s "$dir/ready" ] || skip_or_fail "no Wine session in $dir"
display=:$(cat "$dir/ready")
mkdir -p "$out"
rm -f "$out"/[1-9]-*.png "$out"/[1-9][0-9]-*.png

request=$dir/screenshot-request
rm -f "$request"
sh "$repo/cmake/wine-run.sh" "$dir" "$tool" "$request" &
pid=$!
shots=0
# Every wait has a limit: the tool gives up on its own after a minute without a picture.
i=0
while kill -0 $pid 2>/dev/null; do
  if [ -s "$request" ]; then
    read -r name width height left top <"$request"
    import -display "$display" -window root -crop "${width}x${height}+${left}+${top}" +repage \
      "$out/$name"
    echo "program_screenshots: $out/$name (${width}x${height} at $left,$top)"
    shots=$((shots + 1))
    rm -f "$request"
    i=0
  fi
  i=$((i + 1))
  if [ $i -gt 1500 ]; then
    echo "program_screenshots: the tool asked for nothing in 150 s" >&2
    kill $pid 2>/dev/null || true
    exit 1
  fi
  sleep 0.1
done
status=0
wait $pid || status=$?
rm -f "$request"
if [ $status -ne 0 ] || [ $shots -ne 10 ]; then
  echo "program_screenshots: the tool ended with $status after $shots of 9 pictures" >&2
  exit 1
fi
