# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Prints the build folder of a configure preset, read from the presets as CMake reads them:
# CMakeUserPresets.json when there is one (it includes CMakePresets.json), else CMakePresets.json,
# with their includes; binaryDir taken from the preset or the first of its inherited presets that
# sets it, its macros expanded, and a relative folder taken from the source folder.
# Usage: cmake -DPRESET=NAME -P scripts/preset-folder.cmake   (from anywhere)
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT DEFINED PRESET OR PRESET STREQUAL "")
  message(FATAL_ERROR "usage: cmake -DPRESET=NAME -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# Calls `command` with each member of the array `key` of `json`, if it has one.
function(for_each_member json key command)
  string(JSON array ERROR_VARIABLE none GET "${json}" ${key})
  if(none)
    return()
  endif()
  string(JSON count LENGTH "${array}")
  foreach(i RANGE 1 ${count})
    math(EXPR i "${i} - 1")
    string(JSON member GET "${array}" ${i})
    cmake_language(CALL ${command} "${member}")
  endforeach()
endfunction()

# Every configure preset of `file` and of the files it includes, kept as global properties:
# preset_<name> (its JSON) and preset_dir_<name> (the folder of its file, for ${fileDir}).
function(read_presets file)
  get_property(read GLOBAL PROPERTY read_files)
  if(file IN_LIST read)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY read_files "${file}")
  file(READ "${file}" json)
  get_filename_component(dir "${file}" DIRECTORY)
  for_each_member("${json}" configurePresets keep_preset)
  for_each_member("${json}" include read_included)
endfunction()

function(keep_preset preset)
  string(JSON name GET "${preset}" name)
  set_property(GLOBAL PROPERTY preset_${name} "${preset}")
  set_property(GLOBAL PROPERTY preset_dir_${name} "${dir}")
endfunction()

function(read_included path)
  get_filename_component(path "${path}" ABSOLUTE BASE_DIR "${dir}")
  read_presets("${path}")
endfunction()

# `field` of preset `name`, or of the first preset it inherits (depth first) that has it, in
# `out`, and the preset that has it in `out`_from; `out` is left undefined when none has it.
function(inherited name field out)
  get_property(preset GLOBAL PROPERTY preset_${name})
  if(NOT preset)
    get_property(read GLOBAL PROPERTY read_files)
    message(FATAL_ERROR "no configure preset '${name}' in ${read}")
  endif()
  string(JSON own ERROR_VARIABLE none GET "${preset}" ${field})
  if(NOT none)
    set(${out} "${own}" PARENT_SCOPE)
    set(${out}_from "${name}" PARENT_SCOPE)
    return()
  endif()
  string(JSON parents ERROR_VARIABLE none GET "${preset}" inherits)
  if(NOT none)
    string(JSON kind TYPE "${preset}" inherits)
    if(kind STREQUAL "STRING")
      set(parents "[\"${parents}\"]")
    endif()
    string(JSON count LENGTH "${parents}")
    foreach(i RANGE 1 ${count})
      math(EXPR i "${i} - 1")
      string(JSON parent GET "${parents}" ${i})
      inherited("${parent}" ${field} found)
      if(DEFINED found)
        set(${out} "${found}" PARENT_SCOPE)
        set(${out}_from "${found_from}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
  unset(${out} PARENT_SCOPE)
endfunction()

if(EXISTS "${source_dir}/CMakeUserPresets.json")
  read_presets("${source_dir}/CMakeUserPresets.json")
endif()
read_presets("${source_dir}/CMakePresets.json")

inherited("${PRESET}" binaryDir folder)
if(NOT DEFINED folder)
  message(FATAL_ERROR "configure preset '${PRESET}' names no binaryDir")
endif()
inherited("${PRESET}" generator generator)
get_filename_component(source_parent "${source_dir}" DIRECTORY)
get_filename_component(source_name "${source_dir}" NAME)
# The macros a binaryDir may hold (cmake-presets(7)); ${fileDir} is the folder of the file that
# sets it, and $env{} and $penv{} read the environment.
get_property(file_dir GLOBAL PROPERTY preset_dir_${folder_from})
foreach(macro_and_value
    "sourceDir|${source_dir}" "sourceParentDir|${source_parent}" "sourceDirName|${source_name}"
    "presetName|${PRESET}" "generator|${generator}" "hostSystemName|${CMAKE_HOST_SYSTEM_NAME}"
    "fileDir|${file_dir}" "pathListSep|:")
  string(FIND "${macro_and_value}" "|" bar)
  string(SUBSTRING "${macro_and_value}" 0 ${bar} macro)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${macro_and_value}" ${bar} -1 value)
  string(REPLACE "\${${macro}}" "${value}" folder "${folder}")
endforeach()
while(folder MATCHES "\\$p?env\\{([^}]*)\\}")
  string(REPLACE "${CMAKE_MATCH_0}" "$ENV{${CMAKE_MATCH_1}}" folder "${folder}")
endwhile()
string(REPLACE "\${dollar}" "$" folder "${folder}")
get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${source_dir}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${folder}")
