# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Fails when a file under DIR includes a Qt header or a CMake file there links Qt:
# the engine stays standard C++. Run as: cmake -DDIR=<folder> -P NoQt.cmake
if(NOT IS_DIRECTORY "${DIR}")
  message(FATAL_ERROR "no folder to check: '${DIR}'")
endif()

file(GLOB_RECURSE paths LIST_DIRECTORIES false "${DIR}/*")
set(found 0)
foreach(path IN LISTS paths)
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*).*$" "\\1;\\2" parts "${line}")
    list(GET parts 0 bracket)
    list(GET parts 1 header)
    # Module folders (QtCore/...), class headers (QString, QtGlobal) and, in angle
    # brackets, the lower-case ones (qglobal.h).
    if(header MATCHES "^Qt[A-Za-z0-9]*/" OR header MATCHES "^Q[A-Z][A-Za-z0-9]*$"
       OR header MATCHES "^Qt[A-Z][A-Za-z0-9]*$" OR (bracket STREQUAL "<" AND header MATCHES "^q[a-z0-9_]+\\.h$"))
      message(NOTICE "${path}: includes Qt header <${header}>")
      set(found 1)
    endif()
  endforeach()
  if(path MATCHES "(CMakeLists\\.txt|\\.cmake)$")
    file(STRINGS "${path}" links REGEX "Qt[0-9]*::|find_package\\([ \t]*Qt")
    foreach(line IN LISTS links)
      message(NOTICE "${path}: uses Qt: ${line}")
      set(found 1)
    endforeach()
  endif()
endforeach()

list(LENGTH paths count)
if(found)
  message(FATAL_ERROR "Qt found under ${DIR}")
endif()
message(STATUS "${count} files under ${DIR}, none includes Qt")
