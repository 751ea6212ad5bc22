#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Checks the date line of every release in a changelog made from release notes against what
# `date` says of the note's day: the weekday the build computes is the one lintian would reject.
# Usage: check-changelog-dates.sh NEWS.md CHANGELOG
set -euo pipefail
news=$1 changelog=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

# "VERSION YYYY-MM-DD" for each release heading of the notes.
releases=$(sed -n 's/^## \([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$news")
[ -n "$releases" ] || fail "$news has no release heading"
# "VERSION|DATE" for each entry of the changelog: its heading's version, its trailer's date.
entries=$(awk '/^quorvant \(/ { v = $2; gsub(/[()]/, "", v) }
               /^ -- / { d = $0; sub(/^ -- .*  /, "", d); print v "|" d }' "$changelog")

checked=0
while read -r version day; do
  expected="$(LC_ALL=C date -u -d "$day" '+%a, %d %b %Y') 00:00:00 +0000"
  got=$(awk -F'|' -v v="$version" '$1 == v { print $2 }' <<<"$entries")
  [ -n "$got" ] || fail "the changelog has no entry for $version"
  [ "$got" = "$expected" ] || fail "$version ($day): the changelog dates it '$got', date says '$expected'"
  echo "$version ($day): $got"
  checked=$((checked + 1))
done <<<"$releases"
[ "$checked" = "$(wc -l <<<"$entries")" ] || fail "$checked releases in $news, but the changelog has:"$'\n'"$entries"
echo "all $checked dates agree with date"
