# Install rules for the Linux desktop and the Debian package made from them by CPack.
if(NOT QUORVANT_WITH_UI)
  return()
endif()

include(GNUInstallDirs)

install(TARGETS quorvant RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  # The desktop entry and the metainfo take their file names from the application id.
  set(desktop_file ${PROJECT_BINARY_DIR}/desktop/${QUORVANT_APP_ID}.desktop)
  set(metainfo_file ${PROJECT_BINARY_DIR}/desktop/${QUORVANT_APP_ID}.metainfo.xml)
  configure_file(${PROJECT_SOURCE_DIR}/resources/quorvant.desktop.in ${desktop_file} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/resources/quorvant.metainfo.xml.in ${metainfo_file} @ONLY)

  install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  get_target_property(hicolor_dir quorvant_hicolor_icons QUORVANT_HICOLOR_DIR)
  foreach(size 32 64 128 256)
    install(FILES ${hicolor_dir}/logo-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${QUORVANT_APP_ID}.png)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME quorvant)
set(CPACK_PACKAGE_VENDOR "Quorvant developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "letter code-breaking puzzle with a Dutch interface")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Quorvant hides a code of four letters, A to L, and scores every guess with a black\n"
  "and a white number; beside each row it shows how many codes are still possible.\n"
  "The interface is Dutch.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvant)
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A placeholder that names no person: the package has no maintainer yet.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvant developers <dev@quorvant.invalid>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# Depends is computed by dpkg-shlibdeps from the libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
