# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Who the Debian package names as its Maintainer, from the builder's environment as Debian's
# tools read it, and that lintian takes each one, the local build's fallback included (a host of
# one label it does not); run with cmake -P, so every case sees only the variables it sets.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DebianMaintainer.cmake)

# Each case: the cache variable, DEBFULLNAME, DEBEMAIL, NAME, EMAIL, then the Maintainer.
set(cases
  "|||||${QUORVANT_LOCAL_MAINTAINER}"
  "|Anne de Vries|anne@vries.test|||Anne de Vries <anne@vries.test>"
  "||Anne de Vries <anne@vries.test>|||Anne de Vries <anne@vries.test>"
  "|Bert|Anne de Vries <anne@vries.test>|||Anne de Vries <anne@vries.test>"
  "|||Anne de Vries|anne@vries.test|Anne de Vries <anne@vries.test>"
  "|Anne de Vries|anne@vries.test|Bert|bert@bert.test|Anne de Vries <anne@vries.test>"
  "Bert <bert@bert.test>|Anne de Vries|anne@vries.test|||Bert <bert@bert.test>"
  "|  Anne de Vries  |  anne@vries.test  |||Anne de Vries <anne@vries.test>"
  "||anne@vries.test|||${QUORVANT_LOCAL_MAINTAINER}"
  "|Anne de Vries|anne|||${QUORVANT_LOCAL_MAINTAINER}")
set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 QUORVANT_MAINTAINER)
  set(i 1)
  foreach(name DEBFULLNAME DEBEMAIL NAME EMAIL)
    list(GET fields ${i} value)
    set(ENV{${name}} "${value}")
    math(EXPR i "${i} + 1")
  endforeach()
  list(GET fields 5 expected)
  quorvant_debian_maintainer(got how)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/lintian-contact.pl "${got}"
    RESULT_VARIABLE refused OUTPUT_VARIABLE lintian OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "'${case}': Maintainer '${got}' (${how}), expected '${expected}'")
    set(failed 1)
  elseif(refused)
    message(SEND_ERROR "'${case}': Maintainer '${got}': ${lintian}")
    set(failed 1)
  else()
    message(STATUS "'${case}': ${got} (${how}); ${lintian}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the Maintainer does not follow the builder's environment")
endif()
