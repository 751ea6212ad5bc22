#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Installs what is needed, builds Quorvant (the normal build) and makes a screenshot of its
# main window with a finished game (twelve rows, code revealed), under a private Xvfb.
# Usage: scripts/screenshot.sh [OUTPUT.png]   (default: shots/quorvant.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-shots/quorvant.png}
build=build
scripts/setup.sh
cmake --preset normal >/dev/null
cmake --build --preset normal -j "$(nproc)" --target quorvant
mkdir -p "$(dirname "$out")"
exec scripts/xvfb-run-quorvant.sh bash -c '
  set -euo pipefail
  QT_QPA_PLATFORM=xcb "$1/app/quorvant" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  for _ in $(seq 1 100); do
    w=$(xdotool search --onlyvisible --name "^Quorvant$" 2>/dev/null | head -n 1 || true)
    [ -n "$w" ] && break; sleep 0.1
  done
  eval "$(xdotool getwindowgeometry --shell "$w")"
  # Twelve rows: step the guess between rows, so the board shows varied scores.
  for row in $(seq 1 12); do
    xdotool mousemove $((X + 224 + 110)) $((Y + 424 + 18)) click 1; sleep 0.15
    # A message may have opened (modal): Enter closes it without touching the board.
    for m in $(xdotool search --onlyvisible --name "^Quorvant$" 2>/dev/null); do
      [ "$m" != "$w" ] && xdotool windowactivate --sync "$m" key Return 2>/dev/null || true
    done
    xdotool mousemove $((X + 97 + 12)) $((Y + 395 + 8)) click 1
    xdotool mousemove $((X + 151 + 12)) $((Y + 443 + 8)) click 1
    [ $((row % 3)) = 0 ] && xdotool mousemove $((X + 224 + 28)) $((Y + 395 + 13)) click 1
    [ $((row % 4)) = 0 ] && xdotool mousemove $((X + 280 + 28)) $((Y + 395 + 13)) click 1
    sleep 0.05
  done
  xdotool mousemove $((X + 300)) $((Y + 300)); sleep 0.3
  import -window "$w" "$2"
  echo "wrote $2"
' _ "$build" "$out"
