# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Sourced by the scripts: configures a CMake preset and learns its build folder from CMake
# itself, so that no script repeats a folder that CMakePresets.json (or a user's
# CMakeUserPresets.json) gives.

# configure_preset [--quiet] PRESET [CMAKE OPTIONS...]: configures PRESET, showing CMake's
# output on stderr (with --quiet only when it fails), and prints the build folder.
configure_preset() {
  local quiet=0 log status=0 dir
  if [ "${1:-}" = --quiet ]; then
    quiet=1
    shift
  fi
  if [ "$quiet" = 1 ]; then
    log=$(cmake --preset "$@" 2>&1) || { status=$?; printf '%s\n' "$log" >&2; }
  else
    # Each line to stderr as it comes (not tee /dev/stderr, which reopens a redirected file at
    # its start) and into the log.
    log=$(set -o pipefail
      cmake --preset "$@" 2>&1 | while IFS= read -r line; do printf '%s\n' "$line" >&2; printf '%s\n' "$line"; done
    ) || status=$?
  fi
  [ "$status" = 0 ] || return "$status"
  dir=$(sed -n 's/^-- Build files have been written to: //p' <<<"$log" | tail -n 1)
  if [ -z "$dir" ]; then
    echo "configure_preset: CMake did not say where preset $1 builds" >&2
    return 1
  fi
  printf '%s\n' "$dir"
}
