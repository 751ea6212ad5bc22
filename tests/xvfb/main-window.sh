# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Sourced by the X server tests: waiting for quorvant's windows to map, watching what clients send
# to the root window, and the main window's place. `window` and `watcher` are set for the caller.
# shellcheck shell=bash disable=SC2034

# wait_for_window PID TITLE sets `window` to the visible window with caption TITLE, or fails the
# test when it never maps or the program exits.
wait_for_window() {
  local pid=$1 title=$2
  window=""
  # Up to 30 s: a loaded machine (a build beside the tests) starts a Qt program slowly.
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name "^${title//./\\.}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: quorvant exited before its window \"$title\" mapped" >&2; exit 1; }
    sleep 0.1
  done
  echo "FAIL: no visible window named \"$title\" within 30 s" >&2
  exit 1
}

# wait_for_main_window PID: the same for the main window, caption "Quorvant".
wait_for_main_window() { wait_for_window "$1" Quorvant; }

# watch_root FILE: xev writes into FILE every client message sent to the root window and every
# change of a root property, as a window manager would see them; its pid goes into `watcher`.
# Returns once xev is seen to listen.
watch_root() {
  local file=$1
  xev -root -event substructure -event property >"$file" 2>&1 &
  watcher=$!
  for _ in $(seq 1 100); do
    xprop -root -f _QUORVANT_LISTENING 32c -set _QUORVANT_LISTENING 1
    grep -q _QUORVANT_LISTENING "$file" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "FAIL: xev does not listen on the root window" >&2
  exit 1
}

# seen_all FILE NAME: sets the root property NAME and waits until the watcher of FILE reports it.
# The server hands xev its events in the order it carried out the requests, so once it is there,
# so is everything any client sent before it.
seen_all() {
  local file=$1 name=$2
  xprop -root -f "$name" 32c -set "$name" 1
  for _ in $(seq 1 100); do
    grep -q "$name" "$file" && return 0
    sleep 0.1
  done
  echo "FAIL: the watcher never reported $name" >&2
  exit 1
}

# expect_centred_without_frame WINDOW: the window stands in the middle of the screen as a window
# without a frame would (within 2 pixels).
expect_centred_without_frame() {
  local info root x y w h rw rh dx dy
  info=$(xwininfo -id "$1")
  root=$(xwininfo -root)
  x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  w=$(awk '/^  Width:/ {print $2}' <<<"$info")
  h=$(awk '/^  Height:/ {print $2}' <<<"$info")
  rw=$(awk '/^  Width:/ {print $2}' <<<"$root")
  rh=$(awk '/^  Height:/ {print $2}' <<<"$root")
  echo "window $1 at $x,$y, ${w}x${h}, on a ${rw}x${rh} screen"
  dx=$(( 2 * x + w - rw )); dy=$(( 2 * y + h - rh ))
  if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
    echo "FAIL: window $1 is not centred as a window without a frame" >&2
    exit 1
  fi
}
