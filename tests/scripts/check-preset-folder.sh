#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# scripts/preset-folder.cmake names, for every configure preset, the folder CMake itself
# configures it in (where it writes its CMakeCache.txt): the project's presets, and a user's
# presets that inherit from several, include a file of their own and use the macros and the
# environment. Usage: check-preset-folder.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/tree
mkdir -p "$tree/scripts" "$tree/more"
cp "$source_dir/scripts/preset-folder.cmake" "$tree/scripts/"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(presets NONE)\n' >"$tree/CMakeLists.txt"
# The project's presets without their toolchain file, which needs the cross build's Qt.
grep -v '"toolchainFile"' "$source_dir/CMakePresets.json" >"$tree/CMakePresets.json"
cat >"$tree/CMakeUserPresets.json" <<'JSON'
{
  "version": 6,
  "include": ["more/extra.json"],
  "configurePresets": [
    {"name": "quiet", "hidden": true, "generator": "Ninja"},
    {"name": "mine", "inherits": ["quiet", "normal"]},
    {"name": "first-parent-wins", "inherits": ["sanitizer", "normal"]},
    {"name": "elsewhere", "inherits": "base", "binaryDir": "$env{QUORVANT_PRESET_TEST}/b-${presetName}-${sourceDirName}"},
    {"name": "relative", "generator": "Ninja", "binaryDir": "out/${generator}/${hostSystemName}"}
  ]
}
JSON
cat >"$tree/more/extra.json" <<'JSON'
{"version": 6, "configurePresets": [
  {"name": "beside-its-file", "generator": "Ninja", "binaryDir": "${fileDir}/x${dollar}y"}]}
JSON
export QUORVANT_PRESET_TEST=$work/env

failed=0
for preset in $(cd "$tree" && cmake --list-presets=configure | sed -n 's/^  "\([^"]*\)".*/\1/p'); do
  said=$(cmake -DPRESET="$preset" -P "$tree/scripts/preset-folder.cmake")
  # Only this configuring's cache is left, wherever it is written.
  find "$work" -name CMakeCache.txt -delete
  (cd "$tree" && cmake --preset "$preset" >"$work/configure.log" 2>&1) ||
    { echo "FAIL: CMake could not configure $preset:" >&2; cat "$work/configure.log" >&2; exit 1; }
  made=$(find "$work" -name CMakeCache.txt -printf '%h\n')
  if [ "$made" = "$said" ]; then
    echo "$preset: $said"
  else
    echo "FAIL: for $preset the script says $said, but CMake configured $made" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "preset-folder.cmake agrees with CMake on every configure preset"
exit "$failed"
