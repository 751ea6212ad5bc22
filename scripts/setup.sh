#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Installs the Debian packages that one purpose needs; does nothing when they are present,
# and uses sudo when not run as root.
#
# Usage: scripts/setup.sh [PURPOSE ...]
#   play     build and run the game (what scripts/run.sh installs)
#   package  make the Debian package from that build (cpack: file, dpkg-shlibdeps)
#   bench    the benchmarks (Google Benchmark)
#   unit     GoogleTest, which the builds with tests need to configure (scripts/monkey.sh)
#   desktop  a private X desktop read over the accessibility bus (scripts/screenshot.sh)
#   fuzz     Clang with libFuzzer (scripts/fuzz.sh, with unit)
#   test     everything the Linux tests need, the purposes above included
#   windows  the cross build for Windows, its tests under Wine and the installer
#   web      the build for the browser (WebAssembly) and its tests in headless Chromium
#   all      test, windows and web (the default)
set -euo pipefail

declare -A purpose
purpose[play]="
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libwayland-dev
  fonts-liberation fonts-dejavu-core
  qt6-wayland"
purpose[package]="file dpkg-dev"
purpose[bench]="libbenchmark-dev"
purpose[unit]="libgtest-dev libgmock-dev"
purpose[desktop]="xvfb x11-utils xdotool imagemagick dbus at-spi2-core python3-pyatspi"
purpose[fuzz]="cmake ninja-build clang libclang-rt-14-dev"
purpose[test]="
  file
  xauth
  binutils-mingw-w64-x86-64
  valgrind
  desktop-file-utils appstream dpkg-dev
  lintian libemail-address-xs-perl libdata-validate-domain-perl man-db groff
  reuse
  openbox wmctrl
  weston
  xfwm4 mutter kwin-x11 kwin-wayland kwin-style-breeze xwayland"
# The cross compiler, Qt's and GoogleTest's sources (apt-get source needs dpkg-dev),
# Wine with its fonts and the free ones it puts in for Times New Roman and Verdana, a real X
# server and window manager for the game under Wine, the installer's compiler and a reader
# for an executable's resources.
purpose[windows]="
  cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools libgtest-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 fonts-wine fonts-liberation fonts-dejavu-core
  xvfb xauth x11-utils xdotool openbox wmctrl imagemagick
  nsis python3-pefile unzip"
# Emscripten (with its clang, lld and binaryen), Qt's source and the host Qt whose tools the
# wasm build uses, DejaVu, which the page embeds (its Liberation 2 scripts/web-qt.sh unpacks
# without installing it), the tools that cut those fonts to the game's glyphs and compress the
# page's files, and the browser the tests drive.
purpose[web]="
  cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools libgtest-dev
  emscripten chromium
  fonts-dejavu-core fonttools brotli"
# npm installs the browser's driver, puppeteer-core. A Node.js from elsewhere brings its own
# npm, and Debian's npm would not install beside it.
command -v npm >/dev/null || purpose[web]+=" npm"

[ $# -eq 0 ] && set -- all
wanted=()
for p in "$@"; do
  if [ "$p" = all ]; then set -- "$@" test windows web; fi
done
for p in "$@"; do
  case "$p" in
    all) ;;
    test)
      for q in play package bench unit desktop fuzz test; do wanted+=(${purpose[$q]}); done ;;
    play | package | bench | unit | desktop | fuzz | windows | web) wanted+=(${purpose[$p]}) ;;
    *) echo "setup.sh: unknown purpose '$p' (play, package, bench, unit, desktop, fuzz, test, windows, web, all)" >&2
       exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
# Another apt run (an unattended upgrade, a second setup) may hold dpkg's lock: wait for it.
lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
