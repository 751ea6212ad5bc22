# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Hardens optimised builds on Linux the way Debian hardens its packages: a position-independent
# executable, full RELRO with immediate binding, a non-executable stack, the strong stack
# protector and fortified library calls. Included before any target exists, so it covers all.
include_guard(GLOBAL)

option(QUORVANT_HARDEN "Harden Release and RelWithDebInfo builds on Linux" ON)

set(QUORVANT_HARDENED OFF)
if(QUORVANT_HARDEN AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    set(QUORVANT_HARDENED ON)
  endif()
endif()

if(QUORVANT_HARDENED)
  # PIE: with policy CMP0083 (new since 3.14) CMake links executables with -pie once asked.
  include(CheckPIESupported)
  check_pie_supported(OUTPUT_VARIABLE _quorvant_pie_error LANGUAGES CXX)
  if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(FATAL_ERROR "The linker cannot make a position-independent executable: ${_quorvant_pie_error}")
  endif()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro,-z,now LINKER:-z,noexecstack)

  # The fortified calls need the optimiser's object sizes; the sanitizers (QUORVANT_SANITIZE and
  # QUORVANT_FUZZ, read from the cache before Sanitizers.cmake declares them) replace those calls
  # with checked ones of their own, so fortifying under them only hides reports.
  if(NOT QUORVANT_SANITIZE AND NOT QUORVANT_FUZZ)
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  endif()
endif()
