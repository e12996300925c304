#!/usr/bin/env bash
# Installs what the Windows build and its tests under Wine need, on Debian 12.
# Safe to run again: only what is missing is installed.
#
# 64-bit Wine alone runs the 64-bit programs of the build: no i386 architecture, no wine32.
# The x86_64 posix compiler brings the mingw-w64 headers (with the ddk ones) and binutils.
set -euo pipefail
here="$(dirname "$0")"

packages=(
  cmake ninja-build clang-format ccache
  g++-mingw-w64-x86-64-posix
  googletest # sources, built with the cross compiler
  wine wine64
  xvfb xauth
  # What Wine's X11 driver loads at run time for input, screen size and drawing.
  libxi6 libxrandr2 libxrender1 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1
  # Wine's own fonts (its "MS Sans Serif" and Tahoma), which wine only recommends, and the
  # screenshots of the toolkit gallery.
  fonts-wine imagemagick
)
bash "$here/apt-install-missing.sh" "${packages[@]}"
