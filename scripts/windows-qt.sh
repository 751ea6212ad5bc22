#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Builds, once, the Qt and the GoogleTest that the Windows build of Quorvant needs, for
# x86_64-w64-mingw32, from Debian's own source packages, and prints the Qt prefix.
#
# Qt is built static: the game is then one .exe, as a Windows player expects, and needs no
# folder of DLLs beside it. Only Core, Gui, Widgets, Test and the windows platform plugin
# are built. The result is kept in ${XDG_CACHE_HOME:-~/.cache}/quorvant/, in a folder
# keyed by the Qt version, the compiler and the configure options, and reused from there.
#
# Usage: scripts/windows-qt.sh [--print-prefix]
#   Progress goes to standard error; with --print-prefix the Qt prefix alone goes to
#   standard output (the GoogleTest prefix sits beside it, see gtest_prefix below).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

print_prefix=0
[ "${1:-}" = "--print-prefix" ] && print_prefix=1
cross_name=windows-qt
. scripts/cross-qt.sh

scripts/setup.sh windows >&2

cache=$cross_cache
triplet=x86_64-w64-mingw32

# The host Qt's own version: its moc, rcc and uic serve the cross build, so the sources
# must be the same release.
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${qt_source_version%%+*}
compiler=$("$triplet-g++-posix" --version | head -n 1)

# The cross compiler as Qt's build sees it. Written here, not shared with the game's own
# toolchain file, so a change to the game's build never invalidates the cached Qt.
read -r -d '' qt_toolchain <<'EOF' || true
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# The smallest Qt the game and its tests need. Off: every module and feature the game does
# not use. direct2d, OpenGL and Vulkan: the game paints with the raster engine. FreeType:
# Windows draws text with GDI and DirectWrite. tabletevent: Debian's source lacks its files.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_freetype=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_system_png=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
)

# Qt 6.4.2's windows plugin refers to the DirectWrite font database, which its Gui library
# builds only with direct2d: guard that reference the same way.
qt_patch_file=src/plugins/platforms/windows/qwindowsintegration.cpp
qt_patch_from='#if QT_CONFIG(directwrite3)'
qt_patch_to='#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)'

qt_key=$(key_of "$qt_source_version" "$compiler" "$qt_toolchain" "${qt_options[@]}" \
  "$qt_patch_file" "$qt_patch_from" "$qt_patch_to")
qt_prefix=$cache/qt-$qt_version-$triplet-static-$qt_key

gtest_source_version=$(dpkg-query -W -f='${source:Version}' libgtest-dev)
gtest_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF)
gtest_key=$(key_of "$gtest_source_version" "$compiler" "$qt_toolchain" "${gtest_options[@]}")
gtest_prefix=$cache/googletest-${gtest_source_version%%-*}-$triplet-$gtest_key

# A builder of an older checkout locks this same file.
cross_lock "$cache/.lock"

# Qt's source with its fix, and the toolchain file beside it.
prepare_qt() {
  local src=$1 work=$2
  sed -i "s/^$qt_patch_from\$/$qt_patch_to/" "$src/$qt_patch_file"
  grep -q "^${qt_patch_to//\\/}\$" "$src/$qt_patch_file" || { say "the source fix no longer applies"; return 1; }
  write_toolchain "$src" "$work"
}
write_toolchain() { printf '%s\n' "$qt_toolchain" >"$2/toolchain.cmake"; }
# The installed toolchain file names the one it was built with; keep a copy inside.
keep_toolchain() { cp "$2/toolchain.cmake" "$1/mingw-toolchain.cmake"; }

build_qt() {
  local work=$cache/work-qt-$qt_key
  say "building Qt $qt_version for Windows ($triplet, static); about 35 minutes on an idle 2-core machine"
  cross_build Qt qt6-base "$qt_source_version" "$work" "$qt_prefix" prepare_qt keep_toolchain \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}"
}

build_gtest() {
  local work=$cache/work-googletest-$gtest_key
  say "building GoogleTest for Windows"
  cross_build GoogleTest googletest "$gtest_source_version" "$work" "$gtest_prefix" write_toolchain - \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" "${gtest_options[@]}"
}

if [ -d "$qt_prefix" ]; then
  say "Qt for Windows is already built: $qt_prefix"
else
  build_qt
fi
if [ -d "$gtest_prefix" ]; then
  say "GoogleTest for Windows is already built: $gtest_prefix"
else
  build_gtest
fi
# The game's build finds both through this one file.
printf 'set(QUORVANT_WINDOWS_QT "%s")\nset(QUORVANT_WINDOWS_GTEST "%s")\n' "$qt_prefix" "$gtest_prefix" \
  >"$cache/windows-prefixes.cmake"
[ "$print_prefix" = 1 ] && printf '%s\n' "$qt_prefix"
exit 0
