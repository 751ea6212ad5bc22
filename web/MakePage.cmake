# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Run by the build (cmake -P): fills the page's folder OUT with the page, the game's script
# and .wasm, the icon, the web app's manifest and icons, and the service worker. The page
# learns the .wasm's size, its total for the progress bar; the service worker learns the
# build, a digest of every file it keeps, which names its cache. Beside the page, its script
# and the .wasm go their gzip and brotli forms (FILE.gz, FILE.br) at the best compression, for
# a server that sends a precompressed file where the browser takes it (web/serve.mjs does).
foreach(var IN ITEMS PAGE JS WASM ICO MANIFEST WORKER ICONS OUT GZIP BROTLI)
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
file(COPY_FILE "${MANIFEST}" "${OUT}/manifest.json" ONLY_IF_DIFFERENT)
set(kept "${OUT}/index.html;${OUT}/quorvant.js;${OUT}/quorvant.wasm;${OUT}/quorvant.ico;${OUT}/manifest.json")
foreach(icon IN LISTS ICONS)
  get_filename_component(name "${icon}" NAME)
  file(COPY_FILE "${icon}" "${OUT}/${name}" ONLY_IF_DIFFERENT)
  list(APPEND kept "${OUT}/${name}")
endforeach()
set(digests "")
foreach(file IN LISTS kept)
  file(SHA256 "${file}" digest)
  string(APPEND digests "${digest}\n")
endforeach()
string(SHA256 QUORVANT_BUILD "${digests}")
string(SUBSTRING "${QUORVANT_BUILD}" 0 16 QUORVANT_BUILD)
configure_file("${WORKER}" "${OUT}/service-worker.js" @ONLY)

foreach(name IN ITEMS index.html quorvant.js quorvant.wasm)
  set(file "${OUT}/${name}")
  # -n: no name or time inside, so the same build makes the same bytes.
  execute_process(COMMAND "${GZIP}" -9 -n -k -f "${file}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
