# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The Windows installer (CPack's NSIS generator) and the portable archive (ZIP) of the one
# static quorvant.exe. Included by Packaging.cmake on Windows, after the package's common
# settings and before CPack.
include_guard(GLOBAL)

# The program at the top of its folder, and the licence that must go with it.
install(TARGETS quorvant RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS ZIP)
# The NSIS lines below hold quotes and backslashes, which CPack's configuration keeps only so.
set(CPACK_VERBATIM_VARIABLES ON)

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
get_target_property(_quorvant_ico quorvant_icons QUORVANT_ICO)
set(CPACK_NSIS_MUI_ICON "${_quorvant_ico}")
set(CPACK_NSIS_MUI_UNIICON "${_quorvant_ico}")
# Installing a new version over an old one removes the old one first, silently.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CPack's uninstaller removes the key it wrote under the publisher's, but not the publisher's
# key itself. Its own later removal of the program's key then finds nothing to remove, and the
# start-menu folder it was to name is the default one the installer used or the one the
# uninstall entry names.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
  DeleteRegKey SHCTX "Software\@vendor@\@key@"
  DeleteRegKey /ifempty SHCTX "Software\@vendor@"]])
set(vendor "${CPACK_PACKAGE_VENDOR}")
set(key "${CPACK_PACKAGE_INSTALL_DIRECTORY}")  # CPack's default for its registry key
string(CONFIGURE "${CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS}" CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS @ONLY)
