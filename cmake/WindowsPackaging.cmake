# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The Windows installer (CPack's NSIS generator) and the portable archive (ZIP) of the one
# static quorvant.exe. Included by Packaging.cmake on Windows, before CPack.
include_guard(GLOBAL)

# The program at the top of its folder, and the licence that must go with it.
install(TARGETS quorvant RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS ZIP)

# A 64-bit installer for a 64-bit program: it writes the 64-bit registry and Program Files.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Quorvant)
set(CPACK_NSIS_DISPLAY_NAME Quorvant)
# The Start-menu entry "Quorvant"; with no icon of its own a shortcut shows the program's first
# icon group, MAINICON.
set(CPACK_PACKAGE_EXECUTABLES quorvant Quorvant)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# Add/Remove Programs: the icon, and the version and publisher CPack writes from the package's.
set(CPACK_NSIS_INSTALLED_ICON_NAME quorvant.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
get_target_property(_quorvant_ico quorvant_icons QUORVANT_ICO)
set(CPACK_NSIS_MUI_ICON "${_quorvant_ico}")
set(CPACK_NSIS_MUI_UNIICON "${_quorvant_ico}")
# Installing a new version over an old one removes the old one first, silently.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
