# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The browser build's package: the page's folder as an archive, with the licence, to unpack on
# any web server (cpack --preset web).
install(DIRECTORY ${QUORVANT_PAGE_DIR}/ DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

set(CPACK_PACKAGE_NAME quorvant)
set(CPACK_PACKAGE_VENDOR "Quorvant developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME quorvant-${PROJECT_VERSION}-web)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
