# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# For the cross toolchain files: where a scripts/*-qt.sh put its Qt and GoogleTest.

# quorvant_cross_prefixes(SCRIPT FILE VAR...): unless every VAR is given on the command line,
# reads them from FILE in the cache folder, which SCRIPT writes; then each must name a folder.
macro(quorvant_cross_prefixes _quorvant_script _quorvant_file)
  set(_quorvant_given ON)
  foreach(_quorvant_var IN ITEMS ${ARGN})
    if(NOT ${_quorvant_var})
      set(_quorvant_given OFF)
    endif()
  endforeach()
  if(NOT _quorvant_given)
    if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
      set(_quorvant_cache "$ENV{XDG_CACHE_HOME}/quorvant")
    else()
      set(_quorvant_cache "$ENV{HOME}/.cache/quorvant")
    endif()
    if(NOT EXISTS "${_quorvant_cache}/${_quorvant_file}")
      set(_quorvant_vars ${ARGN})
      list(JOIN _quorvant_vars " and -D" _quorvant_vars)
      message(FATAL_ERROR "No Qt for this build yet: run ${_quorvant_script} (it writes "
        "${_quorvant_cache}/${_quorvant_file}), or give -D${_quorvant_vars}")
    endif()
    include("${_quorvant_cache}/${_quorvant_file}")
  endif()
  foreach(_quorvant_var IN ITEMS ${ARGN})
    if(NOT IS_DIRECTORY "${${_quorvant_var}}")
      message(FATAL_ERROR "${${_quorvant_var}} is gone: run ${_quorvant_script} again")
    endif()
  endforeach()
endmacro()
