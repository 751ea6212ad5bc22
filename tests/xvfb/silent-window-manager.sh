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
watcher=""
trap 'kill "${pids[@]}" $watcher 2>/dev/null || true; rm -rf "$work"' EXIT

# The silent window manager: it names the request among what it supports, listens on the root
# window where the request is sent, and does nothing else.
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_REQUEST_FRAME_EXTENTS
watch_root "$work/requests"

QT_QPA_PLATFORM=xcb "$exe" &
pid=$!
pids+=($pid)

# A wait with no bound would never map the window.
wait_for_main_window "$pid"

seen_all "$work/requests" _QUORVANT_ALL_SEEN
grep -q '_NET_REQUEST_FRAME_EXTENTS' "$work/requests" ||
  { echo "FAIL: the window manager was never asked for the frame extents" >&2; cat "$work/requests" >&2; exit 1; }
if xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; then
  echo "FAIL: someone answered: $(xprop -id "$window" _NET_FRAME_EXTENTS)" >&2
  exit 1
fi

echo "asked for the frame and got no answer"
expect_centred_without_frame "$window"
kill -0 "$pid" || { echo "FAIL: quorvant died" >&2; exit 1; }
echo "quorvant placed its main window without an answer from the window manager"
