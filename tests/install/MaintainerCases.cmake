# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Who the Debian package names as its Maintainer, from the builder's environment as Debian's
# tools read it; run with cmake -P, so every case sees only the variables it sets.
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
  if(got STREQUAL expected)
    message(STATUS "'${case}': ${got} (${how})")
  else()
    message(SEND_ERROR "'${case}': Maintainer '${got}' (${how}), expected '${expected}'")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the Maintainer does not follow the builder's environment")
endif()
