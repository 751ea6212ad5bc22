# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Starts the start-up hook HOOK as STARTS separate processes and checks that their hidden codes
# differ: at most one repeat among them, where 20736 codes make even one unlikely. Run with
# cmake -DHOOK=... -DSTARTS=5 [-DRUNNER=emulator|its|arguments] -P VerseCodes.cmake.
string(REPLACE "|" ";" runner "${RUNNER}")
set(codes "")
foreach(start RANGE 1 ${STARTS})
  execute_process(COMMAND ${runner} ${HOOK} OUTPUT_VARIABLE code ERROR_VARIABLE errors RESULT_VARIABLE result
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0 OR NOT code MATCHES "^[A-L][A-L][A-L][A-L]$")
    message(FATAL_ERROR "start ${start}: the hook exited with ${result} and printed '${code}' ${errors}")
  endif()
  list(APPEND codes ${code})
endforeach()
set(distinct ${codes})
list(REMOVE_DUPLICATES distinct)
list(LENGTH distinct count)
math(EXPR least "${STARTS} - 1")
if(count LESS least)
  message(FATAL_ERROR "${STARTS} starts drew only ${count} different hidden codes: ${codes}")
endif()
message(STATUS "${STARTS} starts drew ${count} different hidden codes")
