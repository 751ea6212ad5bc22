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
#   standard output (the GoogleTest prefix sits beside it: cross_prefixes, scripts/cross-qt.sh).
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

cross_versions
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
# Windows draws text with GDI and DirectWrite. GIF and ICO: the game reads no picture files
# (its pictures are drawn from XPM). tabletevent: Debian's source lacks its files.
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
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_system_png=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
  "${cross_qt_cuts[@]}"
  # Beyond those both Qts leave out: the MIME database, processes and time zones, and the Vista
  # style. (Regular expressions stay: Qt 6.4's configure requires PCRE2.)
  -DFEATURE_mimetype=OFF
  -DFEATURE_process=OFF
  -DFEATURE_timezone=OFF
  -DFEATURE_style_windowsvista=OFF
)

# Qt 6.4.2's windows plugin refers to the DirectWrite font database, which its Gui library
# builds only with direct2d: guard that reference the same way (and fix_qt_without_features,
# scripts/cross-qt.sh).
qt_patch_file=src/plugins/platforms/windows/qwindowsintegration.cpp
qt_patch_from='#if QT_CONFIG(directwrite3)'
qt_patch_to='#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)'

# The installed static libraries keep only the symbols a link needs: the local ones, a
# tenth of their size, serve no link. Except PCRE2's, which is small: its JIT compiler is
# static functions alone, whose names are the one sign in the program that it is linked
# (tests/windows/check-notices.py reads them to check the notices).
qt_strip=(--strip-unneeded)
qt_strip_kept=libQt6BundledPcre2.a

cross_prefixes "$triplet" "$compiler" "$qt_toolchain" OFF "${qt_options[@]}" \
  "$qt_patch_file" "$qt_patch_from" "$qt_patch_to" "$qt_fixes_key" "strip ${qt_strip[*]} but $qt_strip_kept"
# Beside the prefix, what a program linked with this Qt must carry and offer
# (cmake/WindowsPackaging.cmake): the exact sources, Debian's source packages of Qt and of the
# MinGW-w64 runtime with the change above as a patch, and a record of what each object of the
# build was made of with the licence files Qt names, from which the notices are made.
qt_source=$qt_prefix-source
# What the folder holds and how: a new value here records it again (cross_record_built_qt).
qt_source_format="record.json 1; qt/; mingw-w64/; debian/; qt-windows.patch"
mingw_source_version=$(dpkg-query -W -f='${source:Version}' mingw-w64-x86-64-dev)

# A builder of an older checkout locks this same file.
cross_lock "$cache/.lock"

# Qt's source with its fix, of which WORK/qt-windows.patch is the diff, and the toolchain file
# beside it.
prepare_qt() {
  local src=$1 work=$2 status=0
  mkdir -p "$work/orig/$(dirname "$qt_patch_file")"
  cp "$src/$qt_patch_file" "$work/orig/$qt_patch_file"
  sed -i "s/^$qt_patch_from\$/$qt_patch_to/" "$src/$qt_patch_file"
  grep -q "^${qt_patch_to//\\/}\$" "$src/$qt_patch_file" || { say "the source fix no longer applies"; return 1; }
  diff -u --label "a/$qt_patch_file" --label "b/$qt_patch_file" "$work/orig/$qt_patch_file" \
    "$src/$qt_patch_file" >"$work/qt-windows.patch" || status=$?
  [ "$status" = 1 ] || { say "the source fix changed nothing"; return 1; }
  fix_qt_without_features "$src" "$work/qt-windows.patch"
  write_toolchain "$src" "$work"
}
write_toolchain() { printf '%s\n' "$qt_toolchain" >"$2/toolchain.cmake"; }
# The installed toolchain file names the one it was built with; keep a copy inside. And beside
# the prefix, what the build was made of, while its folder is still there.
finish_qt() {
  cp "$2/toolchain.cmake" "$1/mingw-toolchain.cmake"
  find "$1" -name '*.a' ! -name "$qt_strip_kept" -exec "$triplet-strip" "${qt_strip[@]}" {} +
  # Should that fail (a fetch), the next run records it again, without the build.
  record_qt_source "$2" || say "the record of Qt's build failed; the next run makes it again"
}
# Qt's configure options after the common ones, with WORK's toolchain file.
qt_configure_options() {
  qt_configure=(-DCMAKE_TOOLCHAIN_FILE="$1/toolchain.cmake"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}")
}

# Writes $qt_source from WORK, where Qt's source was fetched and prepared and its build folder
# configured (built or not).
record_qt_source() {
  local work=$1 out=$qt_source.partial src mingw
  say "recording what Qt was built from, for the notices and the source archive"
  src=$(unpacked_source "$work/src" qt6-base)
  rm -rf "$out" && mkdir -p "$out/debian" "$out/mingw-w64"
  /usr/bin/python3 "$root/scripts/cross-qt-record.py" "$src" "$work/build" "$out"
  cp "$work/qt-windows.patch" "$out/"
  find "$work/src" -maxdepth 1 -type f -exec cp {} "$out/debian/" \;
  # The runtime that -static links into every program: MinGW-w64's, from its Debian source.
  fetch_source mingw-w64 "$mingw_source_version" "$work/mingw"
  mingw=$(unpacked_source "$work/mingw" mingw-w64)
  find "$work/mingw" -maxdepth 1 -type f -exec cp {} "$out/debian/" \;
  cp "$mingw/COPYING.MinGW-w64-runtime/COPYING.MinGW-w64-runtime.txt" "$out/mingw-w64/"
  cp "$mingw/mingw-w64-libraries/winpthreads/COPYING" "$out/mingw-w64/winpthreads-COPYING"
  printf '%s\n' "$qt_source_format" >"$out/format"
  rm -rf "$qt_source"
  mv "$out" "$qt_source"
}

build_qt() {
  local work=$cache/work-qt-$triplet-$qt_key
  say "building Qt $qt_version for Windows ($triplet, static) into $qt_prefix (once: later runs take it from the cache)"
  qt_configure_options "$work"
  cross_build Qt qt6-base "$qt_source_version" "$work" "$qt_prefix" prepare_qt finish_qt "${qt_configure[@]}"
}

# GoogleTest is built with the same toolchain file, written into its work folder.
gtest_prepare=write_toolchain
gtest_toolchain() { printf '%s\n' "$1/toolchain.cmake"; }

cross_finish Windows windows-prefixes.cmake QUORVANT_WINDOWS_QT "$qt_prefix" QUORVANT_WINDOWS_GTEST "$gtest_prefix"
