#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Builds the browser edition (Qt for WebAssembly once, with scripts/web-qt.sh, then the web
# preset's page) and serves it on this machine only, for a player's browser.
#
# Usage: scripts/web.sh [PORT]   (default 8000; the address is printed, Ctrl+C ends it)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/preset.sh
scripts/web-qt.sh
configure_preset web
QUORVANT_ARGS=${1:-8000} exec cmake --build --preset web -j "$(nproc)" --target play
