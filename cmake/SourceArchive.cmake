# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The Corresponding Source of the Windows and the browser packages, which CPack writes beside
# them after making each (CPACK_POST_BUILD_SCRIPTS, cmake/WindowsPackaging.cmake and
# cmake/WebPackaging.cmake): quorvant-VERSION-source.tar, with the game's source as it was
# built, the Debian source packages kept beside the Qt linked in (Qt's, and those of the
# runtime and whatever else the program carries), the changes made to Qt, and a README.txt
# from CPACK_QUORVANT_SOURCE_README (a file that sets `readme`), which says what is what and
# how to build it again.
# Run in CPack's scope: the CPACK_ values of the build's CPackConfig.cmake are set.
set(top "quorvant-${CPACK_PACKAGE_VERSION}-source")
set(stage "${CPACK_TOPLEVEL_DIRECTORY}/source-archive")
set(archive "${CPACK_PACKAGE_DIRECTORY}/${top}.tar")
file(REMOVE_RECURSE "${stage}")

# The game's files as they are on disk: a checkout's tracked and new files (what .gitignore
# leaves out, such as build folders, is no source), or the whole tree of an unpacked archive
# but its build folders.
set(src "${CPACK_QUORVANT_SOURCE_DIR}")
set(files "")
if(EXISTS "${src}/.git")
  execute_process(COMMAND git -C "${src}" ls-files --cached --others --exclude-standard
    OUTPUT_VARIABLE listed RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    message(FATAL_ERROR "git could not list the files of ${src}")
  endif()
  string(REPLACE "\n" ";" files "${listed}")
else()
  file(GLOB_RECURSE caches RELATIVE "${src}" "${src}/*/CMakeCache.txt")
  file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*")
  foreach(cache IN LISTS caches)
    get_filename_component(build "${cache}" DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${build}/")
  endforeach()
endif()
foreach(file IN LISTS files)
  if(EXISTS "${src}/${file}" AND NOT IS_DIRECTORY "${src}/${file}")
    get_filename_component(folder "${stage}/${top}/quorvant/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${src}/${file}" "${stage}/${top}/quorvant/${file}")
  endif()
endforeach()

# Qt's and the runtime's sources as Debian ships them, which dpkg-source -x unpacks and checks.
set(qt_source "${CPACK_QUORVANT_QT_SOURCE}")
file(GLOB debian RELATIVE "${qt_source}/debian" "${qt_source}/debian/*")
foreach(name IN LISTS debian)
  string(REGEX MATCH "^[^_]+" package "${name}")
  file(MAKE_DIRECTORY "${stage}/${top}/${package}")
  file(CREATE_LINK "${qt_source}/debian/${name}" "${stage}/${top}/${package}/${name}" COPY_ON_ERROR)
  if(name MATCHES "\\.dsc$")
    file(STRINGS "${qt_source}/debian/${name}" version REGEX "^Version: ")
    string(REPLACE "Version: " "" version "${version}")
    set(version_${package} "${version}")
  endif()
endforeach()
# The changes made to Qt before its build, if any (the Windows build's).
file(GLOB patches "${qt_source}/*.patch")
foreach(patch IN LISTS patches)
  get_filename_component(name "${patch}" NAME)
  file(COPY_FILE "${patch}" "${stage}/${top}/qt6-base/${name}")
endforeach()

include("${CPACK_QUORVANT_SOURCE_README}")
string(CONFIGURE "${readme}" readme @ONLY)
file(WRITE "${stage}/${top}/README.txt" "${readme}")

file(MAKE_DIRECTORY "${CPACK_PACKAGE_DIRECTORY}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${archive}.partial" --format=gnutar "${top}"
  WORKING_DIRECTORY "${stage}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the source archive ${archive} could not be written")
endif()
file(RENAME "${archive}.partial" "${archive}")
file(REMOVE_RECURSE "${stage}")
message(STATUS "- source archive: ${archive}")
