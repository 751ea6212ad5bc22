# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Install rules for the Linux desktop and the Debian package made from them by CPack; on
# Windows the installer and the archive.
if(NOT QUORVANT_WITH_UI)
  return()
endif()
# The browser build's package is an archive of the page's folder.
if(EMSCRIPTEN)
  include(WebPackaging)
  return()
endif()

include(GNUInstallDirs)
include(ReleaseNotes)
include(DebianMaintainer)

# Whoever builds the package signs it and its changelog; read once, at configure.
set(QUORVANT_MAINTAINER "" CACHE STRING
  "The Debian package's Maintainer, 'Name <address>'; empty: from DEBFULLNAME and DEBEMAIL")
quorvant_debian_maintainer(QUORVANT_PACKAGER packager_from)
message(STATUS "Debian package Maintainer: ${QUORVANT_PACKAGER} (${packager_from})")

# cmake --install puts the game in bin/ under any prefix; the Debian package moves it to
# /usr/games (cmake/DebianGames.cmake), where Debian keeps games. Windows: WindowsPackaging.cmake.
if(NOT WIN32)
  install(TARGETS quorvant RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
  find_program(QUORVANT_GZIP gzip REQUIRED DOC "gzip, for the manual pages and the changelog")
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvant)
  set(desktop_dir ${PROJECT_BINARY_DIR}/desktop)

  # The release notes, once as the Debian changelog and once as the metainfo's releases.
  quorvant_release_notes(NEWS ${PROJECT_SOURCE_DIR}/NEWS.md
    CHANGELOG ${desktop_dir}/changelog METAINFO_RELEASES QUORVANT_METAINFO_RELEASES)

  # The desktop entry and the metainfo take their file names from the application id.
  set(desktop_file ${desktop_dir}/${QUORVANT_APP_ID}.desktop)
  set(metainfo_file ${desktop_dir}/${QUORVANT_APP_ID}.metainfo.xml)
  configure_file(${PROJECT_SOURCE_DIR}/resources/quorvant.desktop.in ${desktop_file} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/resources/quorvant.metainfo.xml.in ${metainfo_file} @ONLY)

  # The manual pages carry the version; the Dutch one is the page without a language, as the
  # game is Dutch, and man -L en finds the English one.
  configure_file(${PROJECT_SOURCE_DIR}/docs/quorvant.6.in ${desktop_dir}/man/man6/quorvant.6 @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/docs/en/quorvant.6.in ${desktop_dir}/man/en/man6/quorvant.6 @ONLY)

  # Compressed the way Debian's tools compress: the most, and without a time stamp, so the
  # same sources give the same bytes.
  set(gzipped "")
  foreach(plain ${desktop_dir}/man/man6/quorvant.6 ${desktop_dir}/man/en/man6/quorvant.6 ${desktop_dir}/changelog)
    add_custom_command(OUTPUT ${plain}.gz
      COMMAND ${QUORVANT_GZIP} -9nkf ${plain}
      DEPENDS ${plain}
      COMMENT "Compressing ${plain}" VERBATIM)
    list(APPEND gzipped ${plain}.gz)
  endforeach()
  add_custom_target(quorvant_gzipped_docs ALL DEPENDS ${gzipped})

  install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  get_target_property(hicolor_dir quorvant_hicolor_icons QUORVANT_HICOLOR_DIR)
  foreach(size 32 64 128 256)
    install(FILES ${hicolor_dir}/logo-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${QUORVANT_APP_ID}.png)
  endforeach()
  install(FILES ${desktop_dir}/man/man6/quorvant.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${desktop_dir}/man/en/man6/quorvant.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man6)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/copyright ${desktop_dir}/changelog.gz DESTINATION ${doc_dir})
endif()

set(CPACK_PACKAGE_NAME quorvant)
set(CPACK_PACKAGE_VENDOR "Quorvant developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "letter code-breaking puzzle with a Dutch interface")
# Lines of at most 80 characters: dpkg shows them as they are.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Quorvant hides a code of four letters, A to L, and scores every guess\n"
  "with a black and a white number; beside each row it shows how many\n"
  "codes are still possible. The interface is Dutch.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvant)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGames.cmake)
  set(CPACK_QUORVANT_STRIP ${CMAKE_STRIP})
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVANT_PACKAGER}")
# No Homepage field: the project has no web site.
# Depends: what dpkg-shlibdeps reads off the binary's libraries, and the fonts that
# forms/platform/Linux.cpp puts in for the Windows families (Liberation Sans and Serif, DejaVu Sans),
# without which fontconfig would pick whatever it finds. Wayland needs Qt's plugin, X11 does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(QUORVANT_DEBIAN_FONTS fonts-liberation fonts-dejavu-core)
list(JOIN QUORVANT_DEBIAN_FONTS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

if(WIN32)
  include(WindowsPackaging)
endif()
include(CPack)
