# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Sourced by the scripts, from the top of the source tree: configuring a preset, and the one
# start of the scripts that build a program and run it, through the run targets of
# CMakeLists.txt, so that no script needs to know a preset's build folder.

# configure_preset [--quiet] PRESET [CMAKE OPTIONS...]: configures PRESET, showing CMake's
# output on stderr (with --quiet only when it fails).
configure_preset() {
  local log
  if [ "${1:-}" = --quiet ]; then
    shift
    log=$(cmake --preset "$@" 2>&1) || { local status=$?; printf '%s\n' "$log" >&2; return "$status"; }
  else
    cmake --preset "$@" >&2
  fi
}

# run_in_preset [--quiet] PRESET TARGET PURPOSE...: installs what the purposes need
# (scripts/setup.sh), configures PRESET (see configure_preset) and builds its run target TARGET,
# which builds the program and runs it with the arguments in QUORVANT_ARGS.
run_in_preset() {
  local quiet=() preset target
  if [ "${1:-}" = --quiet ]; then
    quiet=(--quiet)
    shift
  fi
  preset=$1 target=$2
  shift 2
  scripts/setup.sh "$@" >&2 || return
  configure_preset "${quiet[@]}" "$preset" || return
  cmake --build --preset "$preset" -j "$(nproc)" --target "$target"
}
