# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The Corresponding Source of the Windows packages, which CPack writes beside the installer and
# the archive after making each (CPACK_POST_BUILD_SCRIPTS, cmake/WindowsPackaging.cmake):
# quorvant-VERSION-source.tar, with the game's source as it was built, Debian's source packages
# of the Qt and the MinGW-w64 runtime linked into quorvant.exe, and the change made to Qt.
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
file(COPY_FILE "${qt_source}/qt-windows.patch" "${stage}/${top}/qt6-base/qt-windows.patch")

file(WRITE "${stage}/${top}/README.txt" "\
Quorvant ${CPACK_PACKAGE_VERSION}: the complete corresponding source of quorvant.exe

This is the Corresponding Source, in the words of the GNU General Public License version 3,
section 6, of the Windows program in ${CPACK_PACKAGE_FILE_NAME}.exe and .zip:

  quorvant/       the game's source as it was built (GPL-3.0-or-later, quorvant/LICENSE)
  qt6-base/       Debian's source package qt6-base ${version_qt6-base}, the Qt linked in,
                  and qt-windows.patch, the one change made to it before building
  mingw-w64/      Debian's source package mingw-w64 ${version_mingw-w64}, whose runtime and
                  winpthreads are linked in

To build the same program on Debian 12, in quorvant/:

  scripts/setup.sh windows
  scripts/windows-qt.sh
  cmake --preset windows
  cmake --build --preset windows
  cpack --preset windows

scripts/windows-qt.sh fetches the same qt6-base from Debian, makes the same change and builds
Qt with the options it lists; by hand, dpkg-source -x qt6-base/*.dsc unpacks it and
patch -p1 < qt6-base/qt-windows.patch makes the change. The compiler was
${CPACK_QUORVANT_TOOLCHAIN}.
Its runtime libraries libstdc++ and libgcc are in quorvant.exe under the GCC Runtime Library
Exception, which lets a program compiled with GCC carry them under the program's own terms
and asks for no source; so they are not in this archive. Their source is the gcc-12 source
package named above, which Debian publishes with the compiler.
")

file(MAKE_DIRECTORY "${CPACK_PACKAGE_DIRECTORY}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${archive}.partial" --format=gnutar "${top}"
  WORKING_DIRECTORY "${stage}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the source archive ${archive} could not be written")
endif()
file(RENAME "${archive}.partial" "${archive}")
file(REMOVE_RECURSE "${stage}")
message(STATUS "- source archive: ${archive}")
