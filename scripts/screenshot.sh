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
dir=$(build_in_preset --quiet release quorvant play desktop)
mkdir -p "$(dirname "$out")"
# Debian's python3-pyatspi lives with the system interpreter, whatever python3 comes first in PATH.
PYTHONPATH=scripts/harness PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 scripts/screenshot.py "$dir/app/quorvant" "$out"
