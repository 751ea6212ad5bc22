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
#   standard output (the GoogleTest prefix sits beside it: cross_prefixes, scripts/cross-qt.sh).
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

cross_versions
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

# The one change made to Qt's source, to its page compositor (the file says what and why),
# keyed by its text. Unlike the Windows Qt, this one is not cut to the game (cross_qt_cuts):
# built so, the page's program no longer ended on "Sluiten", and the cause is not yet found.
qt_patch=$PWD/scripts/web-qt.patch
cross_prefixes "$target" "$compiler" "$toolchain" ON "${qt_options[@]}" "patch $(sha256sum <"$qt_patch" | cut -c1-64)"

# The page's Liberation fonts: version 2 (SIL Open Font License), metric-compatible with the
# Linux build's Liberation 1, which is under the GPL version 2 only and so may not go inside a
# GPL-3 program. Unpacked from Debian's package into the cache, not installed, so that the
# desktop's own fonts stay as they are.
fonts_version=$(apt-cache policy fonts-liberation2 | sed -n 's/^  Candidate: //p')
case $fonts_version in '' | '(none)') say "apt knows no fonts-liberation2: run apt-get update first"; exit 1 ;; esac
fonts_prefix=$cache/fonts-liberation2-$fonts_version

# Beside the prefix, what a page built with this Qt carries and must offer
# (cmake/WebPackaging.cmake): a record of what each object of Qt's build was made of, with the
# licence files Qt names, from which the notices are made; Debian's source packages of Qt and
# of Emscripten, whose runtime libraries every program links, with the licences of those
# libraries; and Debian's packages of the fonts the page embeds, which hold the very files
# (their licence asks for no source, and the source of fonts-liberation2 is not always on the
# mirrors).
qt_source=$qt_prefix-source
emscripten_source=$(dpkg-query -W -f='${source:Package} ${source:Version}' emscripten)
font_packages=("fonts-liberation2=$fonts_version" "fonts-dejavu-core=$(dpkg-query -W -f='${Version}' fonts-dejavu-core)")
# What the folder holds and how: a new value here (a newer Emscripten or font) records it again.
qt_source_format="record.json 1; qt/; emscripten/; debian/ with $emscripten_source ${font_packages[*]}; web-qt.patch"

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

# Prepares Qt's source in SRC (its change applied) and the stand-in in WORK for configure.
prepare_qt() {
  patch -d "$1" -p1 --forward --quiet <"$qt_patch" || { say "the change to Qt's source no longer applies"; return 1; }
  make_emsdk_stand_in "$2/emsdk"
  export EMSDK=$2/emsdk
}

qt_configure_options() {
  qt_configure=(-DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}")
}

# Writes $qt_source from WORK, where Qt's source was fetched and its build folder configured
# (built or not).
record_qt_source() {
  local work=$1 out=$qt_source.partial src ems lib
  say "recording what Qt was built from, and fetching what the page carries, for the notices and the source archive"
  src=$(unpacked_source "$work/src" qt6-base)
  rm -rf "$out" && mkdir -p "$out/debian"
  /usr/bin/python3 -B "$PWD/scripts/cross-qt-record.py" "$src" "$work/build" "$out"
  find "$work/src" -maxdepth 1 -type f -exec cp {} "$out/debian/" \;
  cp "$qt_patch" "$out/"
  # shellcheck disable=SC2086 # the source package's name and version, as two words
  fetch_source $emscripten_source "$work/emscripten"
  find "$work/emscripten" -maxdepth 1 -type f -exec cp {} "$out/debian/" \;
  (cd "$out/debian" && apt-get download -qq "${font_packages[@]}" >&2)
  # The licences of Emscripten's runtime libraries, which Debian's binary package leaves out.
  ems=$(unpacked_source "$work/emscripten" emscripten)
  mkdir -p "$out/emscripten"
  cp "$ems/LICENSE" "$out/emscripten/emscripten-LICENSE"
  cp "$ems/system/lib/libc/musl/COPYRIGHT" "$out/emscripten/musl-COPYRIGHT"
  for lib in libcxx libcxxabi libunwind compiler-rt; do
    cp "$ems/system/lib/$lib/LICENSE.TXT" "$out/emscripten/$lib-LICENSE.TXT"
  done
  sed -n '/This is a version (aka dlmalloc)/,/comments, complaints/p' "$ems/system/lib/dlmalloc.c" \
    | sed 's/^ //' >"$out/emscripten/dlmalloc-notice"
  grep -q publicdomain "$out/emscripten/dlmalloc-notice" || { say "dlmalloc's notice is not where it was"; return 1; }
  printf '%s\n' "$qt_source_format" >"$out/format"
  rm -rf "$qt_source"
  mv "$out" "$qt_source"
}
finish_qt() { record_qt_source "$2" || say "the record of Qt's build failed; the next run makes it again"; }

build_qt() {
  say "building Qt $qt_version for WebAssembly (static, asyncify) into $qt_prefix (once: later runs take it from the cache)"
  qt_configure_options
  cross_build Qt qt6-base "$qt_source_version" "$cache/work-qt-$target-$qt_key" "$qt_prefix" prepare_qt finish_qt \
    "${qt_configure[@]}"
}

# The fonts' package, downloaded and unpacked (dpkg-deb -x) into $fonts_prefix.
unpack_fonts() {
  local work=$fonts_prefix.partial
  say "unpacking fonts-liberation2 $fonts_version for the page"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get download -qq "fonts-liberation2=$fonts_version" >&2)
  dpkg-deb -x "$work"/fonts-liberation2_*.deb "$work/root"
  mv "$work/root/usr/share/fonts/truetype/liberation2" "$work/fonts"
  mv "$work/root/usr/share/doc/fonts-liberation2/copyright" "$work/copyright"
  rm -rf "$work/root" "$work"/*.deb
  rm -rf "$fonts_prefix"
  mv "$work" "$fonts_prefix"
}

# Besides Qt, the page's fonts and the SDK folder that the game's build asks for too.
after_qt() {
  [ -d "$fonts_prefix/fonts" ] || unpack_fonts
  make_emsdk_stand_in "$qt_prefix/emsdk"
}
gtest_prepare=-
gtest_toolchain() { printf '%s\n' "$toolchain"; }

cross_finish WebAssembly web-prefixes.cmake QUORVANT_WEB_QT "$qt_prefix" QUORVANT_WEB_GTEST "$gtest_prefix" \
  QUORVANT_WEB_FONTS "$fonts_prefix"
