# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The README.txt of the browser package's source archive (cmake/SourceArchive.cmake fills in
# the @values@).
set(readme [=[
Quorvant @CPACK_PACKAGE_VERSION@: the complete corresponding source of the browser edition

This is the Corresponding Source, in the words of the GNU General Public License version 3,
section 6, of the page's quorvant.wasm and quorvant.js in @CPACK_PACKAGE_FILE_NAME@.zip and .tar.gz:

  quorvant/           the game's source as it was built (GPL-3.0-or-later, quorvant/LICENSE)
  qt6-base/           Debian's source package qt6-base @version_qt6-base@, the Qt linked in,
                      built with qt6-base/web-qt.patch, its one change (to the page's
                      window compositor)
  emscripten/         Debian's source package emscripten @version_emscripten@, the compiler,
                      whose runtime libraries and script are linked in
  fonts-liberation2/  Debian's package fonts-liberation2 (the .deb), whose Liberation Sans and
                      Liberation Serif files are embedded cut to the page's characters by
                      quorvant/web/subset-font.py and renamed Quorvant Sans and Quorvant Serif
                      (SIL Open Font License)
  fonts-dejavu-core/  Debian's package fonts-dejavu-core (the .deb), whose DejaVu Sans files
                      are embedded cut the same way

To build the same page on Debian 12, in quorvant/:

  scripts/setup.sh web
  scripts/web-qt.sh
  cmake --preset web
  cmake --build --preset web
  cpack --preset web

scripts/web-qt.sh fetches the same qt6-base from Debian and builds Qt with the options it
lists; by hand, dpkg-source -x qt6-base/*.dsc unpacks it and patch -p1 < qt6-base/web-qt.patch
makes the change. The compiler was
@CPACK_QUORVANT_TOOLCHAIN@.
]=])
