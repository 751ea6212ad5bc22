#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Installs what is needed, builds Quorvant and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset normal
cmake --build --preset normal -j "$(nproc)" --target quorvant
exec build/app/quorvant
