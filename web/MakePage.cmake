# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Run by the build (cmake -P): fills the page's folder OUT with the page, the game's script
# and .wasm, and the icon. The page learns the .wasm's size, its total for the progress bar.
# Beside the page, its script and the .wasm go their gzip and brotli forms (FILE.gz, FILE.br)
# at the best compression, for a server that sends a precompressed file where the browser takes
# it (web/serve.mjs does).
foreach(var IN ITEMS PAGE JS WASM ICO OUT GZIP BROTLI)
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

foreach(name IN ITEMS index.html quorvant.js quorvant.wasm)
  set(file "${OUT}/${name}")
  # -n: no name or time inside, so the same build makes the same bytes.
  execute_process(COMMAND "${GZIP}" -9 -n -k -f "${file}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
