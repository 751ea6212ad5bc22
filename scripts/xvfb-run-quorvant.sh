#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Starts a private Xvfb display and runs a command on it; the display ends with the command.
# The one start of an X server for the project: the desktop harness (scripts/harness/harness.py)
# starts its desktops through it too.
# Usage: scripts/xvfb-run-quorvant.sh [--screen WIDTHxHEIGHT] COMMAND [ARGS...]
#   (DISPLAY is set for COMMAND; the screen is 1280x1024 unless given)
# Exit status: COMMAND's, 77 when Xvfb is not installed, 70 when the X server did not come up.
set -euo pipefail

screen=1280x1024
if [ "${1:-}" = --screen ]; then
  screen=${2:?"--screen needs WIDTHxHEIGHT"}
  shift 2
fi
[[ $screen =~ ^[0-9]+x[0-9]+$ ]] || { echo "--screen $screen: not WIDTHxHEIGHT" >&2; exit 2; }

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (Debian package xvfb; scripts/setup.sh installs it)" >&2
  exit 77
fi
if ! command -v xdpyinfo >/dev/null; then
  echo "xdpyinfo is not installed (Debian package x11-utils; scripts/setup.sh installs it)" >&2
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=""
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
trap 'stop_xvfb; rm -rf "$work"' EXIT
# Ended from outside (a test closing its desktop): the server and the folder go as well.
trap 'exit 143' TERM INT

no_server() {
  echo "X SERVER DID NOT COME UP: $* (the program under test was not started)" >&2
  [ -s "$work/xvfb.log" ] && sed 's/^/  Xvfb: /' "$work/xvfb.log" >&2
  exit 70
}

# Xvfb picks a free display itself (-displayfd), so parallel runs never share one; it writes the
# number and a newline once it accepts clients. Reading a whole line from a pipe never sees half a
# number, and ends at once if Xvfb dies first.
# -noreset: without it the server resets whenever its last client leaves (each short-lived
# xdotool or xdpyinfo), and a client that connects during that reset is turned away.
start_xvfb() {
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local fd n=""
  exec {fd}<"$work/display"
  read -r -t 30 -u "$fd" n || true
  exec {fd}<&-
  [[ $n =~ ^[0-9]+$ ]] || return 1
  # Handed on only once the server answers a client.
  for _ in $(seq 1 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then
      display=":$n"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

display=""
for attempt in 1 2 3; do
  start_xvfb && break
  echo "Xvfb attempt $attempt did not answer; starting another" >&2
  stop_xvfb
done
[ -n "$display" ] || no_server "three Xvfb starts gave no display that answers xdpyinfo"

DISPLAY=$display "$@"
