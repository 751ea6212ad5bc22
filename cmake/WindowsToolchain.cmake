# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Toolchain of the Windows build made on Linux: MinGW-w64 for x86_64 with posix threads, the
# static Qt and the GoogleTest that scripts/windows-qt.sh builds, and Wine to run what is built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_quorvant_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_quorvant_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_quorvant_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_quorvant_triplet}-windres)
set(CMAKE_STRIP ${_quorvant_triplet}-strip CACHE FILEPATH "strip for Windows executables")

# One .exe with nothing beside it: the C++ runtime, libgcc and winpthread are linked in too.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Where scripts/windows-qt.sh put Qt and GoogleTest, unless given on the command line.
include("${CMAKE_CURRENT_LIST_DIR}/CrossPrefixes.cmake")
quorvant_cross_prefixes(scripts/windows-qt.sh windows-prefixes.cmake QUORVANT_WINDOWS_QT QUORVANT_WINDOWS_GTEST)

set(CMAKE_FIND_ROOT_PATH /usr/${_quorvant_triplet} "${QUORVANT_WINDOWS_QT}" "${QUORVANT_WINDOWS_GTEST}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's own Qt of the same version is the host Qt: its moc, rcc and uic serve this build.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# CTest runs every test program under Wine, with a prefix and a display of this build's own.
get_filename_component(_quorvant_wine "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-wine.sh" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${_quorvant_wine};${CMAKE_BINARY_DIR}/wine")
