#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Where no window manager announces _NET_REQUEST_FRAME_EXTENTS, the real quorvant must not ask
# for the frame: nobody would answer, and every window's first showing would wait out the
# bounded wait. Watched from outside, as a window manager sees it: the client messages sent to the
# root window while the main window, the notepad and the information window first show.
# Usage: unannounced-frame-extents.sh none|others QUORVANT
#   none    no window manager at all: the root window has no _NET_SUPPORTED
#   others  one that announces other hints but not the request (as KWin does)
# Run through xvfb-run-quorvant.sh.
set -euo pipefail
case=$1 exe=$2
# shellcheck source=main-window.sh
. "$(dirname "$0")/main-window.sh"

unset WAYLAND_DISPLAY
work=$(mktemp -d)
pid="" watcher=""
trap 'kill $pid $watcher 2>/dev/null || true; rm -rf "$work"' EXIT

case $case in
  none)
    ! xprop -root _NET_SUPPORTED | grep -q = || { echo "FAIL: the root window announces $(xprop -root _NET_SUPPORTED)" >&2; exit 1; }
    ;;
  others)
    xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED \
      _NET_SUPPORTED,_NET_WM_STATE,_NET_WM_STATE_MODAL,_NET_WM_STATE_SKIP_TASKBAR,_NET_FRAME_EXTENTS,_NET_WM_NAME
    announced=$(xprop -root _NET_SUPPORTED)
    if ! grep -q _NET_FRAME_EXTENTS <<<"$announced" || grep -q _NET_REQUEST_FRAME_EXTENTS <<<"$announced"; then
      echo "FAIL: the root window announces $announced" >&2
      exit 1
    fi
    echo "the root window announces: $announced"
    ;;
  *)
    echo "the case is none or others, not '$case'" >&2
    exit 2
    ;;
esac
watch_root "$work/root-events"

QT_QPA_PLATFORM=xcb "$exe" &
pid=$!
wait_for_main_window "$pid"
main=$window
if [ "$case" = none ]; then
  expect_centred_without_frame "$main"
fi

# The notepad and then the information window, each shown for the first time with a click on its
# button ("Elimineer" at 223,496 and "Info" at 320,496 in the main window, 97 and 48 by 28).
info=$(xwininfo -id "$main")
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
xdotool mousemove $((x + 271)) $((y + 510)) click 1
wait_for_window "$pid" Elimineer...
xdotool mousemove $((x + 344)) $((y + 510)) click 1
wait_for_window "$pid" Informatie...

# Everything quorvant sent before its last window mapped has reached the watcher by now.
seen_all "$work/root-events" _QUORVANT_ALL_SEEN
messages=$(grep -c '^ClientMessage event' "$work/root-events" || true)
echo "the root window got $messages client messages while three windows first showed"
if grep -q _NET_REQUEST_FRAME_EXTENTS "$work/root-events"; then
  echo "FAIL: quorvant asked for the frame extents, which nobody announced:" >&2
  grep -B2 -A6 _NET_REQUEST_FRAME_EXTENTS "$work/root-events" >&2
  exit 1
fi
kill -0 "$pid" || { echo "FAIL: quorvant died" >&2; exit 1; }
echo "quorvant did not ask for frame extents that were not announced ($case)"
