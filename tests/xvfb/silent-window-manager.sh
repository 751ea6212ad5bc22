#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# A window manager that announces _NET_REQUEST_FRAME_EXTENTS and never answers it: the real
# quorvant must ask, give up after its bounded wait, and map its main window centred as a window
# without a frame. Run through xvfb-run-quorvant.sh.
set -euo pipefail
exe=$1
# shellcheck source=main-window.sh
. "$(dirname "$0")/main-window.sh"

unset WAYLAND_DISPLAY
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The silent window manager: it names the request among what it supports, listens on the root
# window where the request is sent, and does nothing else.
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_REQUEST_FRAME_EXTENTS
xev -root -event substructure -event property >"$work/requests" 2>&1 &
pids+=($!)
# Listening once it reports a change of a root property of its own.
for _ in $(seq 1 100); do
  xprop -root -f _QUORVANT_LISTENING 32c -set _QUORVANT_LISTENING 1
  grep -q _QUORVANT_LISTENING "$work/requests" 2>/dev/null && break
  sleep 0.1
done
grep -q _QUORVANT_LISTENING "$work/requests" || { echo "FAIL: xev does not listen on the root window" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$exe" &
pid=$!
pids+=($pid)

# A wait with no bound would never map the window.
wait_for_main_window "$pid"

grep -q '_NET_REQUEST_FRAME_EXTENTS' "$work/requests" ||
  { echo "FAIL: the window manager was never asked for the frame extents" >&2; cat "$work/requests" >&2; exit 1; }
if xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; then
  echo "FAIL: someone answered: $(xprop -id "$window" _NET_FRAME_EXTENTS)" >&2
  exit 1
fi

info=$(xwininfo -id "$window")
root=$(xwininfo -root)
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
w=$(awk '/^  Width:/ {print $2}' <<<"$info")
h=$(awk '/^  Height:/ {print $2}' <<<"$info")
rw=$(awk '/^  Width:/ {print $2}' <<<"$root")
rh=$(awk '/^  Height:/ {print $2}' <<<"$root")
echo "asked for the frame, got no answer; window $window at $x,$y, ${w}x${h}, on a ${rw}x${rh} screen"
dx=$(( 2 * x + w - rw )); dy=$(( 2 * y + h - rh ))
if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
  echo "FAIL: the main window is not centred as a window without a frame" >&2
  exit 1
fi
kill -0 "$pid" || { echo "FAIL: quorvant died" >&2; exit 1; }
echo "quorvant placed its main window without an answer from the window manager"
