#!/usr/bin/env bash
# Fuzzes the game engine with libFuzzer (Clang, ASan, UBSan) for a given time, starting from the
# committed seeds in tests/fuzz/corpus. New inputs go to the build folder, never into the tree;
# a failing input is written there as crash-* and the run exits non-zero.
# Usage: scripts/fuzz.sh [SECONDS (default 30)] [more libFuzzer options, e.g. -jobs=2]
# The build folder is build-fuzz, or QUORVANT_FUZZ_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift $(( $# > 0 ? 1 : 0 ))
dir=${QUORVANT_FUZZ_BUILD:-build-fuzz}

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUORVANT_WITH_UI=OFF -DQUORVANT_WITH_BENCH=OFF -DQUORVANT_FUZZ=ON -DQUORVANT_WERROR="$werror" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target engine_fuzz

mkdir -p "$dir/fuzz-corpus" "$dir/fuzz-artifacts"
# The first folder receives what libFuzzer finds; the seeds are only read.
# -max_len: a game is at most 12 rows of 5 bytes; longer inputs only cost time.
"$dir/tests/fuzz/engine_fuzz" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
  -artifact_prefix="$dir/fuzz-artifacts/" "$@" "$dir/fuzz-corpus" tests/fuzz/corpus
