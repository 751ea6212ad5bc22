# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Fails when a file under DIR includes a Qt header or a CMake file there links Qt:
# the engine stays standard C++. Run as: cmake -DDIR=<folder> -P GeenQt.cmake
if(NOT IS_DIRECTORY "${DIR}")
  message(FATAL_ERROR "no folder to check: '${DIR}'")
endif()

file(GLOB_RECURSE bestanden LIST_DIRECTORIES false "${DIR}/*")
set(gevonden 0)
foreach(bestand IN LISTS bestanden)
  file(STRINGS "${bestand}" regels REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(regel IN LISTS regels)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*).*$" "\\1;\\2" delen "${regel}")
    list(GET delen 0 haak)
    list(GET delen 1 kop)
    # Module folders (QtCore/...), class headers (QString, QtGlobal) and, in angle
    # brackets, the lower-case ones (qglobal.h).
    if(kop MATCHES "^Qt[A-Za-z0-9]*/" OR kop MATCHES "^Q[A-Z][A-Za-z0-9]*$"
       OR kop MATCHES "^Qt[A-Z][A-Za-z0-9]*$" OR (haak STREQUAL "<" AND kop MATCHES "^q[a-z0-9_]+\\.h$"))
      message(NOTICE "${bestand}: includes Qt header <${kop}>")
      set(gevonden 1)
    endif()
  endforeach()
  if(bestand MATCHES "(CMakeLists\\.txt|\\.cmake)$")
    file(STRINGS "${bestand}" koppelingen REGEX "Qt[0-9]*::|find_package\\([ \t]*Qt")
    foreach(regel IN LISTS koppelingen)
      message(NOTICE "${bestand}: uses Qt: ${regel}")
      set(gevonden 1)
    endforeach()
  endif()
endforeach()

list(LENGTH bestanden aantal)
if(gevonden)
  message(FATAL_ERROR "Qt found under ${DIR}")
endif()
message(STATUS "${aantal} files under ${DIR}, none includes Qt")
