#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Installs the Debian packages that building, running and testing Quorvant need.
# Does nothing when they are all present; uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config file
  qt6-base-dev libgl-dev                       # the windows
  fonts-liberation fonts-dejavu-core           # stand-ins for the Windows fonts
  libgtest-dev libgmock-dev libbenchmark-dev   # tests and benchmarks
  xvfb xauth x11-utils xdotool imagemagick     # a real X server for start-up tests and screenshots
  binutils-mingw-w64-x86-64                    # compiles the Windows resource script in a test
  clang libclang-rt-14-dev valgrind            # fuzzing, sanitizers, memcheck
  desktop-file-utils appstream dpkg-dev        # install tree and package checks
  lintian man-db groff                         # the package's and the manual pages' checks
  reuse                                        # every file's licence, checked in a test
  dbus at-spi2-core python3-pyatspi            # the accessibility bus a screen reader reads
  openbox wmctrl libxcb1-dev                   # a real window manager; the frame asked of it
  weston qt6-wayland                           # a Wayland compositor and Qt's platform for it
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
