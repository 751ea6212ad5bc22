#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Starts the real quorvant on an X server and checks that its main window maps with the
# caption "Quorvant" and a 461 x 556 client area. Run through xvfb-run-quorvant.sh.
set -euo pipefail
exe=$1
# shellcheck source=main-window.sh
. "$(dirname "$0")/main-window.sh"

# The X server is the point: a QT_QPA_PLATFORM inherited from the caller (offscreen) must not win.
unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb "$exe" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wait_for_main_window "$pid"

info=$(xwininfo -id "$window")
width=$(awk '/^  Width:/ {print $2}' <<<"$info")
height=$(awk '/^  Height:/ {print $2}' <<<"$info")
title=$(xdotool getwindowname "$window")
echo "window $window: \"$title\" ${width}x${height}"
[ "$title" = "Quorvant" ] || { echo "caption is \"$title\"" >&2; exit 1; }
[ "$width" = 461 ] && [ "$height" = 556 ] || { echo "client area is ${width}x${height}, not 461x556" >&2; exit 1; }
kill -0 "$pid" || { echo "quorvant died" >&2; exit 1; }
echo "quorvant maps its main window as expected"
