# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The browser build's package: the page's folder as an archive, with the licence and the
# notices, to unpack on any web server (cpack --preset web), and the source archive beside it.
install(DIRECTORY ${QUORVANT_PAGE_DIR}/ DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

# The page's .wasm and .js carry Qt, the code Qt bundles, Emscripten's runtime and the fonts:
# their notices go beside them, made from what the linker says it took (--trace, kept by a
# launcher of the link) and the record of Qt's build that scripts/web-qt.sh keeps beside the
# Qt prefix, and their source goes in the source archive beside the package.
set(QUORVANT_SOURCE_ARCHIVE quorvant-${PROJECT_VERSION}-source.tar)
set(qt_source "${QUORVANT_WEB_QT}-source")
if(NOT EXISTS "${qt_source}/record.json")
  message(FATAL_ERROR "${qt_source} lacks the record of Qt's build: run scripts/web-qt.sh")
endif()
set(trace ${PROJECT_BINARY_DIR}/quorvant.trace)
target_link_options(quorvant PRIVATE "LINKER:--trace")
set_property(TARGET quorvant PROPERTY CXX_LINKER_LAUNCHER /bin/sh -c [[exec "$@" >"$0"]] ${trace})
get_target_property(fonts quorvant_forms QUORVANT_FONTS)
set(notices ${PROJECT_BINARY_DIR}/NOTICES.txt)
set(script ${PROJECT_SOURCE_DIR}/scripts/web-notices.py)
add_custom_command(OUTPUT ${notices}
  COMMAND /usr/bin/python3 ${script} ${trace} ${QUORVANT_WEB_QT} ${qt_source} ${PROJECT_BINARY_DIR}
          ${PROJECT_VERSION} ${QUORVANT_SOURCE_ARCHIVE} ${notices} ${fonts}
  DEPENDS quorvant ${script} ${PROJECT_SOURCE_DIR}/scripts/static_notices.py ${qt_source}/record.json
  COMMENT "Writing the notices of what the page carries" VERBATIM)
add_custom_target(quorvant_notices ALL DEPENDS ${notices})
install(FILES ${notices} DESTINATION .)

set(CPACK_QUORVANT_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_QUORVANT_QT_SOURCE "${qt_source}")
set(CPACK_QUORVANT_SOURCE_README ${CMAKE_CURRENT_LIST_DIR}/SourceArchiveWeb.cmake)
# The compiler, for the archive's README: its Debian package, which names its source.
execute_process(COMMAND dpkg-query -W [=[-f=${Package} ${Version} (source ${source:Package} ${source:Version})]=]
    emscripten
  OUTPUT_VARIABLE CPACK_QUORVANT_TOOLCHAIN ERROR_QUIET)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/SourceArchive.cmake)

set(CPACK_PACKAGE_NAME quorvant)
set(CPACK_PACKAGE_VENDOR "Quorvant developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME quorvant-${PROJECT_VERSION}-web)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
