#!/usr/bin/env bash
# Installs what the Qt 6 Widgets toolkit backend and its offscreen tests need, on Debian 12.
# Safe to run again: only what is missing is installed.
set -euo pipefail
here="$(dirname "$0")"

# qt6-qpa-plugins holds the offscreen and xcb platforms, which apt leaves out as a mere
# recommendation; Liberation Sans stands in for the designed "MS Sans Serif" at the same metrics.
bash "$here/apt-install-missing.sh" \
  qt6-base-dev qt6-qpa-plugins libgl-dev \
  fontconfig fonts-liberation2 fonts-dejavu-core
