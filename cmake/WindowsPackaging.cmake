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
get_target_property(_quorvant_ico quorvant_icons QUORVANT_ICO)
set(CPACK_NSIS_MUI_ICON "${_quorvant_ico}")
set(CPACK_NSIS_MUI_UNIICON "${_quorvant_ico}")
# The installer's own script, cmake/NSIS.template.in (CPack looks for it on the module path):
# pages, shortcuts, the Add/Remove entry, upgrades and the uninstaller are written there.
