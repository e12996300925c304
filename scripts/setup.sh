#!/usr/bin/env bash
# Installs what building and testing Stickvane on Linux needs, on Debian 12.
# Safe to run again: only what is missing is installed.
set -euo pipefail
here="$(dirname "$0")"

# ccache: every build compiles through it when it is there (cmake/CompilerCache.cmake).
bash "$here/apt-install-missing.sh" \
  build-essential cmake ninja-build pkg-config ccache \
  libgtest-dev libgmock-dev libbenchmark-dev

# The style check of scripts/test.sh: clang-format for the sources and shellcheck for the
# scripts, over the files git tracks.
bash "$here/apt-install-missing.sh" clang-format shellcheck git

# The configuration reader's fuzzer: clang with its libFuzzer and sanitizer runtimes.
bash "$here/apt-install-missing.sh" clang libclang-rt-14-dev

# The uinput joystick and its test against a real kernel in qemu.
bash "$here/setup-linux-vm.sh"

# The Qt toolkit backend, its offscreen tests and the fonts the window is laid out for.
bash "$here/setup-qt.sh"

# The Linux program: X11 input, RandR, XTest, and Xvfb with xdotool for its tests.
bash "$here/setup-linux.sh"
