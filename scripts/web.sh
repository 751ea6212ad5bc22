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
port=${1:-8000}
scripts/web-qt.sh
dir=$(configure_preset web)
cmake --build --preset web -j "$(nproc)" --target quorvant_page
exec node web/serve.mjs "$dir/page" "$port"
