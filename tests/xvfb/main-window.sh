# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Sourced by the X server tests: wait_for_main_window PID sets `window` to quorvant's visible
# main window (caption "Quorvant"), or fails the test when it never maps or the program exits.
wait_for_main_window() {
  local pid=$1
  window=""
  # Up to 30 s: a loaded machine (a build beside the tests) starts a Qt program slowly.
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name '^Quorvant$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: quorvant exited before its window mapped" >&2; exit 1; }
    sleep 0.1
  done
  echo "FAIL: no visible window named Quorvant within 30 s" >&2
  exit 1
}
