#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Installs what is needed, then builds Quorvant twice and runs every test through CTest in
# each: the normal build and the sanitizer build (ASan, LSan, UBSan); then builds the fuzz
# build, runs its own tests and fuzzes the engine for 30 seconds (scripts/fuzz.sh); then
# cross-builds it for Windows (with the Qt of scripts/windows-qt.sh) and runs its tests under
# Wine; then builds it for the browser (with the Qt of scripts/web-qt.sh) and runs its tests
# under node and in headless Chromium. The build folders are the presets' (CMakePresets.json).
# Prints the summary of each and exits non-zero when any has a failure.
#
# Usage: scripts/test.sh [linux] [windows] [web]
# Without a part it runs all three; with parts, only those (linux: the normal, sanitizer and
# fuzz builds and the fuzzing), each installing only what it needs, so that a CI with several
# machines can run them side by side. Each build's log is kept in build-logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/preset.sh

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(linux windows web)
declare -A wanted
for part in "${parts[@]}"; do
  case $part in
    linux | windows | web) wanted[$part]=1 ;;
    *) echo "usage: scripts/test.sh [linux] [windows] [web]" >&2; exit 2 ;;
  esac
done
# Each part's purpose of scripts/setup.sh: the Linux builds need everything the Linux tests use.
declare -A purpose=([linux]=test [windows]=windows [web]=web)
purposes=()
for part in "${!wanted[@]}"; do purposes+=("${purpose[$part]}"); done
scripts/setup.sh "${purposes[@]}"
logs=build-logs
mkdir -p "$logs"

jobs=$(nproc)

declare -A summary
failed=0

# build_and_test PRESET: configures, builds and tests one build with its preset from
# CMakePresets.json (CI=true turns warnings into errors); a failure is counted, not fatal, so
# the other build still runs.
build_and_test() {
  local name=$1 log=$logs/$1-tests.log
  echo "=== $name build"
  if ! configure_preset "$name" || ! cmake --build --preset "$name" -j "$jobs"; then
    summary[$name]="the build failed"
    failed=1
    return
  fi
  echo "=== $name tests"
  if ctest --preset "$name" -j "$jobs" 2>&1 | tee "$log"; then :; else failed=1; fi
  summary[$name]=$(grep -E 'tests passed|No tests were found' "$log" | tail -n 1 || echo "no summary from CTest")
}

# The Linux builds, the fuzz build among them, and the fuzzing.
linux() {
  build_and_test normal
  build_and_test sanitizer
  # The engine's tests and the hardening and sanitizer probes, as Clang builds them for fuzzing.
  build_and_test fuzz

  local fuzz_log=$logs/fuzzing.log
  echo "=== engine fuzzing"
  # libFuzzer writes a line for every new input; the log keeps them, the screen gets the end.
  if scripts/fuzz.sh 30 >"$fuzz_log" 2>&1; then
    summary[fuzzing]=$(grep -E '^Done [0-9]+ runs' "$fuzz_log" | tail -n 1)
  else
    summary[fuzzing]="FAILED: $(grep -E 'engine fault|ERROR:|Test unit written' "$fuzz_log" | head -n 3 | tr '\n' ' ')"
    failed=1
  fi
  tail -n 12 "$fuzz_log"
}

# cross_build_and_test PRESET SCRIPT WHAT: builds the cross Qt of SCRIPT once (it is then
# reused from the cache), then the game with PRESET and its tests.
cross_build_and_test() {
  local name=$1 script=$2 what=$3
  echo "=== Qt for $what"
  if scripts/$script; then
    build_and_test "$name"
  else
    summary[$name]="FAILED: scripts/$script could not build Qt for $what"
    failed=1
  fi
}

# The cross Qts take longest and need nothing of the Linux builds or of each other, so both
# start at once, in the background at the lowest priority: they take what the Linux builds
# and tests leave idle (a configure's checks, which run one after another, a test run one at
# a time). Their scripts take a lock, so each cross part below waits for its Qt and then finds
# it built (or, should it have failed, tries again and says why).
qt_logs=${XDG_CACHE_HOME:-$HOME/.cache}/quorvant
for part in windows web; do
  [ -n "${wanted[$part]:-}" ] || continue
  mkdir -p "$qt_logs"
  echo "=== Qt for $part, in the background (log: $qt_logs/$part-qt.log)"
  nice -n 19 "scripts/$part-qt.sh" >"$qt_logs/$part-qt.log" 2>&1 &
done

[ -z "${wanted[linux]:-}" ] || linux
# Each cross Qt is the first run's longest step (the README says how long); later runs take it
# from the cache.
[ -z "${wanted[windows]:-}" ] || cross_build_and_test windows windows-qt.sh Windows
[ -z "${wanted[web]:-}" ] || cross_build_and_test web web-qt.sh WebAssembly

wait
echo
echo "=== Summary"
for name in normal sanitizer fuzz fuzzing windows web; do
  [ -z "${summary[$name]:-}" ] || printf '%-10s %s\n' "$name:" "${summary[$name]}"
done
exit $failed
