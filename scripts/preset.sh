# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Sourced by the scripts, from the top of the source tree: a preset's build folder, read from the
# presets (scripts/preset-folder.cmake), so that no script repeats a folder that
# CMakePresets.json (or a user's CMakeUserPresets.json) gives; configuring a preset; and the one
# start of the scripts that build something and run it.

# preset_folder PRESET: prints the build folder of PRESET.
preset_folder() {
  cmake -DPRESET="$1" -P scripts/preset-folder.cmake
}

# configure_preset [--quiet] PRESET [CMAKE OPTIONS...]: configures PRESET, showing CMake's
# output on stderr (with --quiet only when it fails), and prints the build folder.
configure_preset() {
  local log
  if [ "${1:-}" = --quiet ]; then
    shift
    log=$(cmake --preset "$@" 2>&1) || { local status=$?; printf '%s\n' "$log" >&2; return "$status"; }
  else
    cmake --preset "$@" >&2 || return
  fi
  preset_folder "$1"
}

# build_in_preset [--quiet] PRESET TARGET PURPOSE...: installs what the purposes need
# (scripts/setup.sh), configures PRESET (see configure_preset), builds TARGET in it and prints
# the build folder.
build_in_preset() {
  local quiet=() preset target dir
  if [ "${1:-}" = --quiet ]; then
    quiet=(--quiet)
    shift
  fi
  preset=$1 target=$2
  shift 2
  scripts/setup.sh "$@" >&2 || return
  dir=$(configure_preset "${quiet[@]}" "$preset") || return
  cmake --build --preset "$preset" -j "$(nproc)" --target "$target" >&2 || return
  printf '%s\n' "$dir"
}
