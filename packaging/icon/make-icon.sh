#!/usr/bin/env bash
# make-icon.sh: draws the program's icon with ImageMagick and writes stickvane.png (256x256, for
# the Linux desktop entry) and stickvane.ico (16..256, for Stickvane.exe) beside this script.
# The outputs are committed; run this again only when the drawing changes.
#
# The picture: a joystick whose stick carries a weather vane's arrow, on a rounded blue tile.
# Shapes are kept bold so the 16- and 24-pixel sizes still read as a stick with a ball on top.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Same bytes on every run: no time stamps or tool names in the PNG chunks.
png_opts=(-define "png:exclude-chunks=date,time,tEXt,zTXt,iTXt" -strip)

convert -size 256x256 xc:none \
  -fill '#1d4e89' -draw 'roundrectangle 8,8 247,247 44,44' \
  -fill '#2f6db5' -draw 'roundrectangle 8,8 247,140 44,44' \
  -fill '#2f6db5' -draw 'rectangle 8,100 247,140' \
  -fill '#0f2a4a' -draw 'ellipse 128,206 78,24 0,360' \
  -fill '#3a3f47' -draw 'ellipse 128,198 74,22 0,360' \
  -fill '#5b626d' -draw 'ellipse 128,192 62,16 0,360' \
  -fill '#c9ced6' -draw 'polygon 120,192 136,192 150,84 138,82' \
  -fill '#8e96a3' -draw 'polygon 128,192 136,192 150,84 144,83' \
  -fill '#f2b632' -draw 'rectangle 70,72 200,84' \
  -fill '#f2b632' -draw 'polygon 40,78 84,52 76,78 84,104' \
  -fill '#f2b632' -draw 'polygon 180,78 196,40 236,40 222,78 236,116 196,116' \
  -fill '#d9534f' -draw 'circle 146,78 146,50' \
  -fill '#f08a86' -draw 'circle 138,68 138,60' \
  "${png_opts[@]}" "PNG32:$work/master.png"

cp "$work/master.png" "$here/stickvane.png"

sizes=(16 24 32 48 64 128 256)
frames=()
for s in "${sizes[@]}"; do
  convert "$work/master.png" -filter Lanczos -resize "${s}x${s}" "${png_opts[@]}" \
    "PNG32:$work/icon-$s.png"
  frames+=("$work/icon-$s.png")
done
convert "${frames[@]}" "$here/stickvane.ico"
echo "wrote $here/stickvane.png and $here/stickvane.ico"
