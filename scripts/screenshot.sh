#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Installs what is needed, builds Quorvant (the release build) and makes a screenshot of its
# main window with a finished game (twelve rows, code revealed), under a private Xvfb; the
# game is played through the accessibility bus (scripts/screenshot.py).
# Usage: scripts/screenshot.sh [OUTPUT.png]   (default: shots/quorvant.png)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/preset.sh
out=${1:-shots/quorvant.png}
mkdir -p "$(dirname "$out")"
# The run target starts in the build folder: the file is named from here.
QUORVANT_ARGS=$(realpath "$(dirname "$out")")/$(basename "$out") run_in_preset --quiet release screenshot play desktop
