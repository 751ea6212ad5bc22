#!/usr/bin/env bash
# Starts a private Xvfb display and runs a command on it; the display ends with the command.
# Usage: scripts/xvfb-run-quorvant.sh COMMAND [ARGS...]   (DISPLAY is set for COMMAND)
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (Debian package xvfb; scripts/setup.sh installs it)" >&2
  exit 77
fi

# A free display number: the first without a lock file.
n=90
while [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; do n=$((n + 1)); done

Xvfb ":${n}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT

for _ in $(seq 1 50); do
  [ -e "/tmp/.X11-unix/X${n}" ] && break
  sleep 0.1
done
DISPLAY=":${n}" "$@"
