# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The README.txt of the Windows packages' source archive (cmake/SourceArchive.cmake fills in
# the @values@).
set(readme [=[
Quorvant @CPACK_PACKAGE_VERSION@: the complete corresponding source of quorvant.exe

This is the Corresponding Source, in the words of the GNU General Public License version 3,
section 6, of the Windows program in @CPACK_PACKAGE_FILE_NAME@.exe and .zip:

  quorvant/       the game's source as it was built (GPL-3.0-or-later, quorvant/LICENSE)
  qt6-base/       Debian's source package qt6-base @version_qt6-base@, the Qt linked in,
                  and qt-windows.patch, the one change made to it before building
  mingw-w64/      Debian's source package mingw-w64 @version_mingw-w64@, whose runtime and
                  winpthreads are linked in

To build the same program on Debian 12, in quorvant/:

  scripts/setup.sh windows
  scripts/windows-qt.sh
  cmake --preset windows
  cmake --build --preset windows
  cpack --preset windows

scripts/windows-qt.sh fetches the same qt6-base from Debian, makes the same change and builds
Qt with the options it lists; by hand, dpkg-source -x qt6-base/*.dsc unpacks it and
patch -p1 < qt6-base/qt-windows.patch makes the change. The compiler was
@CPACK_QUORVANT_TOOLCHAIN@.
Its runtime libraries libstdc++ and libgcc are in quorvant.exe under the GCC Runtime Library
Exception, which lets a program compiled with GCC carry them under the program's own terms
and asks for no source; so they are not in this archive. Their source is the gcc-12 source
package named above, which Debian publishes with the compiler.
]=])
