#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Fuzzes the game engine with libFuzzer (Clang, ASan, UBSan) for a given time, starting from the
# committed seeds in tests/fuzz/corpus. New inputs go to the fuzz preset's build folder, never
# into the tree; a failing input is written there as fuzz-artifacts/crash-* and the run exits
# non-zero.
# Usage: scripts/fuzz.sh [SECONDS (default 30)] [more libFuzzer options, e.g. -jobs=2]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/preset.sh
seconds=${1:-30}
shift $(( $# > 0 ? 1 : 0 ))
QUORVANT_ARGS="-max_total_time=$seconds $*" run_in_preset --quiet fuzz run_fuzz fuzz unit
