#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Builds the normal build and lets the monkey play the five windows offscreen.
# Usage: scripts/monkey.sh [SEED (default 1)] [EVENTS (default 20000)]
# A failure prints the seed and the event number; the same two arguments replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/preset.sh
QUORVANT_ARGS="--seed ${1:-1} --events ${2:-20000}" run_in_preset --quiet normal run_monkey play bench unit
