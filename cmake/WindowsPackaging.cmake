# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The Windows installer (CPack's NSIS generator) and the portable archive (ZIP) of the one
# static quorvant.exe. Included by Packaging.cmake on Windows, after the package's common
# settings and before CPack.
include_guard(GLOBAL)

# The program at the top of its folder, and the licence that must go with it.
install(TARGETS quorvant RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The static program carries Qt, the code Qt bundles and the MinGW-w64 and GCC runtimes: their
# notices go beside it, made from the linker's map of what went in and the record of Qt's build
# that scripts/windows-qt.sh keeps beside the Qt prefix, and their source goes in the source
# archive beside the packages. A Windows build with a Qt of its own (shared, from Qt's
# installer) ships Qt's DLLs, of which these know nothing.
set(QUORVANT_SOURCE_ARCHIVE quorvant-${PROJECT_VERSION}-source.tar)
if(QUORVANT_WINDOWS_QT AND NOT QUORVANT_WINDOWS_QT_SOURCE)
  set(QUORVANT_WINDOWS_QT_SOURCE "${QUORVANT_WINDOWS_QT}-source")
endif()
if(QUORVANT_WINDOWS_QT_SOURCE)
  if(NOT EXISTS "${QUORVANT_WINDOWS_QT_SOURCE}/record.json")
    message(FATAL_ERROR "${QUORVANT_WINDOWS_QT_SOURCE} lacks the record of Qt's build: run scripts/windows-qt.sh")
  endif()
  set(map "$<TARGET_FILE_DIR:quorvant>/quorvant.map")
  target_link_options(quorvant PRIVATE "LINKER:-Map=${map}")
  set(notices ${PROJECT_BINARY_DIR}/NOTICES.txt)
  set(script ${PROJECT_SOURCE_DIR}/scripts/windows-notices.py)
  add_custom_command(OUTPUT ${notices}
    COMMAND /usr/bin/python3 ${script} ${map} ${QUORVANT_WINDOWS_QT} ${QUORVANT_WINDOWS_QT_SOURCE}
            ${PROJECT_BINARY_DIR} ${PROJECT_VERSION} ${QUORVANT_SOURCE_ARCHIVE} ${notices}
    DEPENDS quorvant ${script} ${QUORVANT_WINDOWS_QT_SOURCE}/record.json
    COMMENT "Writing the notices of what quorvant.exe carries" VERBATIM)
  add_custom_target(quorvant_notices ALL DEPENDS ${notices})
  install(FILES ${notices} DESTINATION .)

  set(CPACK_QUORVANT_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
  set(CPACK_QUORVANT_QT_SOURCE "${QUORVANT_WINDOWS_QT_SOURCE}")
  # The compiler, for the archive's README: its Debian package, which names GCC's source.
  execute_process(COMMAND dpkg-query -W
      [=[-f=${Package} ${Version} (source ${source:Package} ${source:Version}, built using ${Built-Using})]=]
      g++-mingw-w64-x86-64-posix
    OUTPUT_VARIABLE CPACK_QUORVANT_TOOLCHAIN ERROR_QUIET)
  set(CPACK_QUORVANT_SOURCE_README ${CMAKE_CURRENT_LIST_DIR}/SourceArchiveWindows.cmake)
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/SourceArchive.cmake)
else()
  message(WARNING "No record of the Windows Qt's build: the packages will lack the notices and the source "
    "archive of what the program carries")
endif()

set(CPACK_GENERATOR NSIS ZIP)
# The NSIS lines below hold quotes and backslashes, which CPack's configuration keeps only so.
set(CPACK_VERBATIM_VARIABLES ON)

# A 64-bit installer for a 64-bit program: it writes the 64-bit registry and Program Files.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Quorvant)
get_target_property(_quorvant_ico quorvant_icons QUORVANT_ICO)
set(CPACK_NSIS_MUI_ICON "${_quorvant_ico}")
set(CPACK_NSIS_MUI_UNIICON "${_quorvant_ico}")
# The installer's own script, cmake/NSIS.template.in (CPack looks for it on the module path):
# pages, shortcuts, the Add/Remove entry, upgrades and the uninstaller are written there.
