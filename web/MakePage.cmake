# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Run by the build (cmake -P): fills the page's folder OUT with the page, the game's script
# and .wasm, and the icon. The page learns the .wasm's size, its total for the progress bar.
foreach(var IN ITEMS PAGE JS WASM ICO OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MakePage.cmake needs -D${var}")
  endif()
endforeach()
file(MAKE_DIRECTORY "${OUT}")
file(SIZE "${WASM}" QUORVANT_WASM_BYTES)
configure_file("${PAGE}" "${OUT}/index.html" @ONLY)
file(COPY_FILE "${JS}" "${OUT}/quorvant.js" ONLY_IF_DIFFERENT)
file(COPY_FILE "${WASM}" "${OUT}/quorvant.wasm" ONLY_IF_DIFFERENT)
file(COPY_FILE "${ICO}" "${OUT}/quorvant.ico" ONLY_IF_DIFFERENT)
