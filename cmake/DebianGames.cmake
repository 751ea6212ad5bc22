# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Run by CPack between staging the install tree and building the .deb: Debian keeps games in
# /usr/games, and drops the compiler's notes that strip leaves in, as its own packaging helper does.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/quorvant")
  message(FATAL_ERROR "no ${usr}/bin/quorvant to move to games/")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/quorvant" "${usr}/games/quorvant")
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
execute_process(
  COMMAND "${CPACK_QUORVANT_STRIP}" --remove-section=.comment --remove-section=.note "${usr}/games/quorvant"
  RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "${CPACK_QUORVANT_STRIP} could not drop .comment and .note from ${usr}/games/quorvant")
endif()
