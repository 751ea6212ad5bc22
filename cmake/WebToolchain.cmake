# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Toolchain of the browser build: Debian's Emscripten, the static Qt for WebAssembly and the
# GoogleTest that scripts/web-qt.sh builds, and node to run the test programs.

# Where scripts/web-qt.sh put Qt, GoogleTest and the page's fonts, unless given on the command line.
include("${CMAKE_CURRENT_LIST_DIR}/CrossPrefixes.cmake")
quorvant_cross_prefixes(scripts/web-qt.sh web-prefixes.cmake QUORVANT_WEB_QT QUORVANT_WEB_GTEST QUORVANT_WEB_FONTS)

# Emscripten catches no C++ exception unless told to, and the windows report an error that
# escapes a handler. Every program grows its memory as it needs.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")

# The engine's test programs run under node. This node fetches the .wasm with its own fetch(),
# which Emscripten 3.1.6 takes for a browser's and which cannot read a file path.
find_program(QUORVANT_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${QUORVANT_NODE};--no-experimental-fetch")

# Qt's own toolchain file, which takes Emscripten's. Qt's build helpers ask the stand-in for an
# Emscripten SDK folder that scripts/web-qt.sh keeps beside that Qt for the compiler's version.
set(ENV{EMSDK} "${QUORVANT_WEB_QT}/emsdk")
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include("${QUORVANT_WEB_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
list(APPEND CMAKE_FIND_ROOT_PATH "${QUORVANT_WEB_GTEST}")
