#!/usr/bin/env bash
# Installs what the Linux program and its tests need on Debian 12, beyond scripts/setup.sh:
# the X11 libraries of the input source, the pointer and the screen metrics (Xlib, XInput2,
# XTest, RandR), Qt 6 for the window and the event loop, and Xvfb, xdotool, xauth and
# ImageMagick for the end-to-end tests and the screenshot of scripts/run-linux.sh; libudev for
# the kernel input source's hot-plug, Qt's Wayland platform and weston (headless) for Wayland
# sessions and their test, dpkg-dev and file for the .deb's dependencies and lintian for its
# check; libxkbcommon for the kernel input source's keyboard layout, and libinput, through which
# it reads pointing devices.
# Safe to run again: only what is missing is installed.
set -euo pipefail
here="$(dirname "$0")"

bash "$here/apt-install-missing.sh" \
  build-essential cmake ninja-build pkg-config \
  libevdev-dev libevdev2 libudev-dev \
  libx11-dev libx11-xcb-dev libxi-dev libxtst-dev libxrandr-dev \
  qt6-base-dev qt6-wayland weston \
  libxkbcommon-dev libinput-dev \
  dpkg-dev file lintian \
  xvfb xauth xdotool x11-xserver-utils imagemagick
