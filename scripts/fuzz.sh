#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Fuzzes the game engine with libFuzzer (Clang, ASan, UBSan) for a given time, starting from the
# committed seeds in tests/fuzz/corpus. New inputs go to the build folder, never into the tree;
# a failing input is written there as crash-* and the run exits non-zero.
# Usage: scripts/fuzz.sh [SECONDS (default 30)] [more libFuzzer options, e.g. -jobs=2]
# The build folder is the fuzz preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/preset.sh
seconds=${1:-30}
shift $(( $# > 0 ? 1 : 0 ))

dir=$(build_in_preset --quiet fuzz engine_fuzz fuzz unit)

mkdir -p "$dir/fuzz-corpus" "$dir/fuzz-artifacts"
# The first folder receives what libFuzzer finds; the seeds are only read.
# -max_len: a game is at most 12 rows of 5 bytes; longer inputs only cost time.
"$dir/tests/fuzz/engine_fuzz" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
  -artifact_prefix="$dir/fuzz-artifacts/" "$@" "$dir/fuzz-corpus" tests/fuzz/corpus
