#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Proves from the executable itself, with readelf, that it was built hardened: PIE, full RELRO
# with immediate binding, a non-executable stack, the stack protector and fortified calls.
# Usage: check-hardening.sh EXECUTABLE [--no-fortify]
# Prints one line per property and exits 1 when any is missing.
set -uo pipefail
exe=$1
fortify=yes
[ "${2:-}" = "--no-fortify" ] && fortify=no
failed=0

ok() { echo "ok:   $1"; }
fail() { echo "FAIL: $1"; failed=1; }

header=$(readelf -hW "$exe") || { echo "FAIL: readelf cannot read $exe"; exit 1; }
segments=$(readelf -lW "$exe")
dynamic=$(readelf -dW "$exe")
symbols=$(readelf -sW --dyn-syms "$exe")

if grep -Eq '^ *Type: +DYN' <<<"$header"; then ok "position-independent executable (Type DYN)"
else fail "not position-independent: $(grep -E '^ *Type:' <<<"$header" | sed 's/^ *//')"; fi

if grep -q 'GNU_RELRO' <<<"$segments"; then ok "RELRO segment (GNU_RELRO)"
else fail "no GNU_RELRO segment"; fi

# Full RELRO needs the relocations done at start-up: DT_BIND_NOW, or NOW in DT_FLAGS(_1).
if grep -Eq '\(BIND_NOW\)|\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\<NOW\>' <<<"$dynamic"; then ok "immediate binding (BIND_NOW)"
else fail "lazy binding: no BIND_NOW and no NOW flag"; fi

stack=$(grep 'GNU_STACK' <<<"$segments")
if [ -z "$stack" ]; then fail "no GNU_STACK segment, so the stack is executable"
elif awk '{ for (i = 7; i < NF; ++i) flags = flags $i } END { exit flags ~ /E/ ? 0 : 1 }' <<<"$stack"; then
  fail "executable stack: $(sed 's/^ *//' <<<"$stack")"
else ok "non-executable stack (GNU_STACK $(awk '{ print $7 }' <<<"$stack"))"; fi

if grep -q '__stack_chk_fail' <<<"$symbols"; then ok "stack protector (__stack_chk_fail)"
else fail "no stack protector: __stack_chk_fail is not referenced"; fi

if [ "$fortify" = yes ]; then
  # The calls into glibc's checked functions, which the executable imports (Ndx UND). A sanitizer
  # runtime linked in statically (Clang's) defines interceptors of the same names: no calls.
  checked=$(awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' <<<"$symbols" |
    grep -Ex '__[a-z0-9_]+_chk' | grep -v '^__stack_chk' | sort -u | tr '\n' ' ')
  if [ -n "$checked" ]; then
    ok "fortified calls: $checked"
  elif grep -Eq '\<(stdio2|string_fortified|wchar2)\.h\>' <<<"$(readelf --debug-dump=line "$exe" 2>/dev/null)"; then
    # glibc includes these headers only under _FORTIFY_SOURCE; every call the compiler could
    # not already prove safe would have become a __*_chk call.
    ok "fortified headers compiled in (debug line table); no call needed a run-time check"
  else
    fail "not fortified: no __*_chk call and no fortified glibc header in the debug information"
  fi
fi
exit $failed
