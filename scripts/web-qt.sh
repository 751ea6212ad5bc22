#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Builds, once, the Qt and the GoogleTest that the browser build of Quorvant needs, for
# WebAssembly with Debian's Emscripten, from Debian's own source packages, and prints the Qt
# prefix.
#
# Qt for WebAssembly is static. It is built with asyncify, which lets a modal window's
# QDialog::exec() run its nested event loop in the browser, and without threads, which would
# need cross-origin isolation headers from every web server. Only Core, Gui, Widgets, OpenGL
# (the wasm platform paints through WebGL), Test and the wasm platform plugin are built. The
# result is kept in ${XDG_CACHE_HOME:-~/.cache}/quorvant/, in a folder keyed by the Qt
# version, the compiler and the configure options, and reused from there.
#
# Usage: scripts/web-qt.sh [--print-prefix]
#   Progress goes to standard error; with --print-prefix the Qt prefix alone goes to
#   standard output (the GoogleTest prefix sits beside it, see gtest_prefix below).
set -euo pipefail
cd "$(dirname "$0")/.."

cross_name=web-qt
. scripts/cross-qt.sh

print_prefix=0
[ "${1:-}" = "--print-prefix" ] && print_prefix=1
# Debian's emcc runs with whatever python3 and node come first on PATH. A python3 shim
# earlier on PATH costs seconds a call, and a Node.js that is not Debian's does not search
# Debian's module folder for the acorn parser that every link needs. The web presets set the
# same.
export PATH=/usr/bin:$PATH EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs

scripts/setup.sh web >&2

cache=$cross_cache
target=wasm32-emscripten
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# The host Qt's own version: its moc, rcc and uic serve the wasm build, so the sources must be
# the same release.
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${qt_source_version%%+*}
emcc_about=$(emcc -v 2>&1)
compiler="emscripten $(dpkg-query -W -f='${Version}' emscripten), $(grep -m 1 'clang version' <<<"$emcc_about")"

# The smallest Qt the game and its tests need. Off: every module and feature the game does
# not use, the image formats it does not read (it draws its pictures from XPM), and threads.
# The third-party libraries are Qt's own copies: there are no wasm builds of the system's.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
  -DFEATURE_thread=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_system_png=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_freetype=OFF
)

qt_key=$(key_of "$qt_source_version" "$compiler" "$toolchain" "${qt_options[@]}")
qt_prefix=$cache/qt-$qt_version-$target-static-$qt_key

gtest_source_version=$(dpkg-query -W -f='${source:Version}' libgtest-dev)
gtest_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=ON)
gtest_key=$(key_of "$gtest_source_version" "$compiler" "$toolchain" "${gtest_options[@]}")
gtest_prefix=$cache/googletest-${gtest_source_version%%-*}-$target-$gtest_key

cross_lock "$cache/.lock-web"

# Qt's configure, and qt_finalize_target in the game's, insist on an Emscripten SDK folder,
# which Debian's layout does not have. They read the compiler's place from DIR/.emscripten and
# run DIR/em/emcc --version; the builds themselves use the toolchain file.
make_emsdk_stand_in() {
  local dir=$1
  mkdir -p "$dir/em"
  printf "EMSCRIPTEN_ROOT = emsdk_path + '/em'\n" >"$dir/.emscripten"
  ln -sfn /usr/bin/emcc "$dir/em/emcc"
  ln -sfn /usr/bin/em++ "$dir/em/em++"
  ln -sfn /usr/share/emscripten/cmake "$dir/em/cmake"
}

emsdk_for_configure() { make_emsdk_stand_in "$2/emsdk"; export EMSDK=$2/emsdk; }

build_qt() {
  say "building Qt $qt_version for WebAssembly (static, asyncify); about 40 minutes on an idle 2-core machine"
  cross_build Qt qt6-base "$qt_source_version" "$cache/work-qt-$target-$qt_key" "$qt_prefix" emsdk_for_configure - \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}"
}

build_gtest() {
  say "building GoogleTest for WebAssembly"
  cross_build GoogleTest googletest "$gtest_source_version" "$cache/work-googletest-$target-$gtest_key" "$gtest_prefix" - - \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${gtest_options[@]}"
}

if [ -d "$qt_prefix" ]; then
  say "Qt for WebAssembly is already built: $qt_prefix"
else
  build_qt
fi
make_emsdk_stand_in "$qt_prefix/emsdk"
if [ -d "$gtest_prefix" ]; then
  say "GoogleTest for WebAssembly is already built: $gtest_prefix"
else
  build_gtest
fi
# The game's build finds both through this one file.
printf 'set(QUORVANT_WEB_QT "%s")\nset(QUORVANT_WEB_GTEST "%s")\n' "$qt_prefix" "$gtest_prefix" \
  >"$cache/web-prefixes.cmake"
[ "$print_prefix" = 1 ] && printf '%s\n' "$qt_prefix"
exit 0
