#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Installs only what building and running the game needs, builds it (the release preset) and
# starts it. The tests' tools come with scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/preset.sh
run_in_preset release play play
