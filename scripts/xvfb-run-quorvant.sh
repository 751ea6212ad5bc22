#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Starts a private Xvfb display and runs a command on it; the display ends with the command.
# Usage: scripts/xvfb-run-quorvant.sh COMMAND [ARGS...]   (DISPLAY is set for COMMAND)
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (Debian package xvfb; scripts/setup.sh installs it)" >&2
  exit 77
fi

# Xvfb picks a free display itself and writes its number once it accepts clients, so two
# runs started at the same moment (parallel tests) never share one display.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT

n=""
for _ in $(seq 1 100); do
  n=$(tr -dc '0-9' <"$display_file")
  [ -n "$n" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$n" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":${n}" "$@"
