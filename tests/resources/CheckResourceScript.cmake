# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Compiles the Windows resource script with windres, decompiles the object and checks its fields.
# cmake -DWINDRES=<windres> -DCPP=<C compiler for preprocessing> -DRC=<script> -DWORK=<dir>
#       -DVERSION=<a.b.c.d> -DPRODUCT_VERSION=<string> -P this
if(NOT WINDRES OR NOT EXISTS "${WINDRES}")
  message(FATAL_ERROR "x86_64-w64-mingw32-windres is missing: install the Debian package "
    "binutils-mingw-w64-x86-64 (scripts/setup.sh does), then configure again")
endif()
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$" OR NOT DEFINED PRODUCT_VERSION)
  message(FATAL_ERROR "VERSION must be four numbers a.b.c.d, not '${VERSION}', and PRODUCT_VERSION given")
endif()
# The fixed part holds the version as four numbers, as windres writes them back.
set(version_numbers "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}")
file(MAKE_DIRECTORY "${WORK}")

# windres looks for a MinGW gcc to preprocess with; the host compiler does the same job.
execute_process(
  COMMAND "${WINDRES}" "--preprocessor=${CPP}" --preprocessor-arg=-E --preprocessor-arg=-xc
          --preprocessor-arg=-DRC_INVOKED -O coff -i "${RC}" -o "${WORK}/quorvant_rc.o"
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result)
  message(FATAL_ERROR "windres could not compile ${RC}:\n${errors}")
endif()
execute_process(
  COMMAND "${WINDRES}" -J coff -i "${WORK}/quorvant_rc.o" -o "${WORK}/back.rc"
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result)
  message(FATAL_ERROR "windres could not read back ${WORK}/quorvant_rc.o:\n${errors}")
endif()
file(READ "${WORK}/back.rc" text)
string(REGEX REPLACE "[ \t]+" " " text "${text}")

set(problems "")

# Lines as windres writes them back.
set(expected
  "\"MAINICON\" 14 /* RT_GROUP_ICON */"
  " 0, 1, 1, /* Has 1 elements. */"
  "\"\\040\\040\\020\\000\", 1, 4,"       # 32 x 32, 16 colours, one plane, 4 bits per pixel
  " 0x28L , 0x20L , 0x40L , 0x40001L ,"   # the image's own header says the same
  "FILEVERSION ${version_numbers}\n"
  "PRODUCTVERSION ${version_numbers}\n"
  "FILEFLAGSMASK 0x3f\n"
  "FILEFLAGS 0x8\n"
  "FILEOS 0x4\n"
  "FILETYPE 0x1\n"
  "BLOCK \"041304E4\"\n"
  "VALUE \"Translation\", 0x413, 1252\n")
foreach(line IN LISTS expected)
  string(FIND "${text}" "${line}" at)
  if(at EQUAL -1)
    string(STRIP "${line}" shown)
    string(APPEND problems "  missing: ${shown}\n")
  endif()
endforeach()

# windres writes the resources back in the directory's order, the one the linked executable keeps:
# names before numbers. Explorer, the task bar and a shortcut show the first icon group, so it
# must be MAINICON, with the information window's icon the one group after it.
string(REGEX MATCHALL "\n[^ \n]+ 14 /\\* RT_GROUP_ICON \\*/" groups "${text}")
string(REGEX REPLACE "\n([^ \n]+) 14 [^;]*" "\\1" groups "${groups}")
list(LENGTH groups group_count)
string(REPLACE ";" ", " shown_groups "${groups}")
if(NOT group_count EQUAL 2 OR NOT groups MATCHES "^\"MAINICON\";")
  string(APPEND problems "  the icon groups in the directory's order are ${shown_groups}, not \"MAINICON\" and one after it\n")
endif()

# windres leaves out a zero subtype; anything else would show.
if(text MATCHES "FILESUBTYPE ([^\n]*)" AND NOT CMAKE_MATCH_1 STREQUAL "0x0")
  string(APPEND problems "  FILESUBTYPE is ${CMAKE_MATCH_1}, not 0\n")
endif()

# The application manifest, resource 1 of type 24, language neutral as Windows' loader looks
# for it (its contents: the test that reads the built .exe); every other resource in Dutch
# (Netherlands). windres writes LANGUAGE again wherever it changes, before the resource.
string(REGEX MATCHALL "\n[^ \n]+ 24 /\\* RT_MANIFEST \\*/" manifests "${text}")
string(REGEX REPLACE "\n([^ \n]+) 24 [^;]*" "\\1" manifests "${manifests}")
if(NOT manifests STREQUAL "1")
  string(APPEND problems "  manifest resources are '${manifests}', not one, 1\n")
endif()
string(REGEX REPLACE "LANGUAGE 0, 0\n(\n|/\\*[^\n]*\n)*1 24 /\\* RT_MANIFEST \\*/" "" others "${text}")
string(REGEX MATCHALL "LANGUAGE [^\n]*" languages "${others}")
list(REMOVE_DUPLICATES languages)
if(NOT languages STREQUAL "LANGUAGE 19, 1" OR others STREQUAL text)
  string(APPEND problems "  besides the neutral manifest, languages are '${languages}', not only 'LANGUAGE 19, 1'\n")
endif()

# All ten standard keys, in order, with their values and nothing else.
string(REGEX MATCHALL "VALUE \"[A-Za-z]+\", \"[^\"\n]*\"" values "${text}")
set(expected_values
  "VALUE \"CompanyName\", \"nvt\""
  "VALUE \"FileDescription\", \"\""
  "VALUE \"FileVersion\", \"${VERSION}\""
  "VALUE \"InternalName\", \"\""
  "VALUE \"LegalCopyright\", \"\""
  "VALUE \"LegalTrademarks\", \"\""
  "VALUE \"OriginalFilename\", \"\""
  "VALUE \"ProductName\", \"\""
  "VALUE \"ProductVersion\", \"${PRODUCT_VERSION}\""
  "VALUE \"Comments\", \"\"")
if(NOT values STREQUAL expected_values)
  string(REPLACE ";" "\n    " got "${values}")
  string(APPEND problems "  string table is:\n    ${got}\n")
endif()

if(problems)
  message(FATAL_ERROR "${RC} compiled, but its resources are not as they should be:\n${problems}"
    "(decompiled: ${WORK}/back.rc)")
endif()
message(STATUS "manifest 1 (neutral), icon groups ${shown_groups} in that order, MAINICON 32x32 4bpp, version ${VERSION}, string table 041304E4 with ten keys: ok")
