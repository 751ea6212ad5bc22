# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# quorvant_windows_resources(<target>): on Windows, compiles the manifest, the icons and the
# version information that resources/ writes into <target>; elsewhere does nothing.
include_guard(GLOBAL)

function(quorvant_windows_resources target)
  if(WIN32)
    get_target_property(rc quorvant_icons QUORVANT_WINDOWS_RC)
    get_target_property(ico quorvant_icons QUORVANT_ICO)
    get_target_property(info_ico quorvant_icons QUORVANT_INFO_ICO)
    get_target_property(manifest quorvant_icons QUORVANT_MANIFEST)
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} quorvant_icons)
    # The script names its files only as strings, so no scanner sees that it depends on them.
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${ico};${info_ico};${manifest}")
  endif()
endfunction()
