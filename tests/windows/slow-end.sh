#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# A program whose Unix side ends slowly keeps its exit code under scripts/windows-wine.sh.
# Wine's server kills a program that is still ending half a second after it closed its
# connection, which turned the exit code of a test that had passed into a SIGKILL under load.
# Here every Wine program's Unix side sleeps 2 s as it ends (a library's destructor, preloaded
# through a wine of our own on PATH), and each exit code must still come out as the program's.
#
# Usage: slow-end.sh WORK WINTOOL LAUNCHER...   (LAUNCHER: windows-wine.sh and its folder)
set -euo pipefail
work=$1 wintool=$2
shift 2
rm -rf "$work" && mkdir -p "$work/bin"
printf '#include <unistd.h>\n__attribute__((destructor)) static void slow_end(void) { sleep(2); }\n' >"$work/slow.c"
cc -shared -fPIC -o "$work/slow.so" "$work/slow.c"
real_wine=$(command -v wine)
printf '#!/bin/sh\nLD_PRELOAD=%s exec %s "$@"\n' "$work/slow.so" "$real_wine" >"$work/bin/wine"
chmod +x "$work/bin/wine"

failed=0
# The exit code a command line ends with, and the status the launcher must end with: its low
# byte, or 1 where that is 0, as Wine makes a Unix status of it.
while read -r code status; do
  got=0
  PATH=$work/bin:$PATH "$@" "$wintool" run "cmd /c exit $code" >"$work/out.log" 2>&1 || got=$?
  if [ "$got" = "$status" ]; then
    echo "ok   exit code $code ends as $status"
  else
    echo "FAIL exit code $code ended as $got, not $status:"
    sed 's/^/     /' "$work/out.log"
    failed=1
  fi
done <<'CASES'
0 0
3 3
256 1
CASES
exit $failed
