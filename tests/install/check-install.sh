#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Checks what the Linux desktop gets of Quorvant: the cmake --install tree, or the .deb made
# by CPack, installed into a scratch root and started once under Xvfb.
# Usage: check-install.sh tree|package BUILD_DIR WORK_DIR APP_ID VERSION
#        check-install.sh manpage PAGE   (only that the page renders without a warning)
#        check-install.sh fields BUILD_DIR   (only the control fields the build configured for cpack)
set -euo pipefail
mode=$1 build=${2:-} work=${3:-} id=${4:-} version=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; scripts/setup.sh installs it)"; }

# The game's folder: bin under any prefix, games in the Debian package.
game_dir=usr/bin
[ "$mode" = package ] && game_dir=usr/games

# Everything that belongs in the tree under /usr, and nothing more.
expected_files() {
  printf '%s\n' \
    "$game_dir/quorvant" \
    usr/share/man/man6/quorvant.6.gz \
    usr/share/man/en/man6/quorvant.6.gz \
    usr/share/doc/quorvant/copyright \
    usr/share/doc/quorvant/changelog.gz \
    "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/32x32/apps/$id.png" \
    "usr/share/icons/hicolor/64x64/apps/$id.png" \
    "usr/share/icons/hicolor/128x128/apps/$id.png" \
    "usr/share/icons/hicolor/256x256/apps/$id.png" | sort
}

# Width and height of a PNG from its IHDR chunk, as "W H".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}

# The value of KEY in the desktop entry (the untranslated one).
desktop_value() { sed -n "s/^$1=//p" "$root/usr/share/applications/$id.desktop"; }

check_tree() {
  local root=$1
  diff <(expected_files) <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
    fail "the installed files are not the expected ones (< expected, > installed)"
  [ -x "$root/$game_dir/quorvant" ] || fail "$game_dir/quorvant is not executable"

  local desktop=$root/usr/share/applications/$id.desktop
  local out
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
  [ "$(desktop_value Name)" = Quorvant ] || fail "Name is '$(desktop_value Name)'"
  [ "$(desktop_value Exec)" = quorvant ] || fail "Exec is '$(desktop_value Exec)', not the installed quorvant"
  # The menu finds the game through the user's PATH, which holds both bin and games on Debian.
  [ "$(PATH="$root/usr/bin:$root/usr/games" command -v "$(desktop_value Exec)")" = "$root/$game_dir/quorvant" ] ||
    fail "Exec=$(desktop_value Exec) does not start $game_dir/quorvant"
  [ "$(desktop_value Icon)" = "$id" ] || fail "Icon is '$(desktop_value Icon)', not $id"
  [ "$(desktop_value Categories)" = "Game;LogicGame;" ] || fail "Categories are '$(desktop_value Categories)'"
  [ -n "$(desktop_value Comment)" ] || fail "no Comment"

  for size in 32 64 128 256; do
    [ "$(png_size "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")" = "$size $size" ] ||
      fail "the ${size}x${size} icon is $(png_size "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")"
  done

  local metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
  # Pedantic remarks are reported, and all must be known: the one accepted is the capital Q of
  # the id's last part, the usual spelling of reverse-DNS application ids.
  out=$(appstreamcli validate-tree --no-net --pedantic "$root/usr" 2>&1) || fail "appstreamcli validate-tree: $out"
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  local remarks
  remarks=$(grep -E '^ *[EWIP]: ' <<<"$out" | grep -v "P: $id:[0-9]*: cid-contains-uppercase-letter" || true)
  [ -z "$remarks" ] || fail "appstreamcli validate has remarks:"$'\n'"$remarks"

  check_manual_pages "$root"
  check_addresses "$root"
  gzip -dc "$root/usr/share/doc/quorvant/changelog.gz" >"$work/changelog"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "changelog.gz does not open with version $version"
  grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$root/usr/share/doc/quorvant/copyright" || fail "the copyright file is not machine-readable"
  echo "install tree under $root: files, desktop entry, icons, metainfo, manual pages and changelog are valid"
}

# No address that nobody answers: every mail and web address in the installed files (the
# program's strings, the pages and changelog unpacked) is the package's signer's or one of the
# two standards the copyright file cites.
check_addresses() {
  local root=$1 signer found file unknown
  signer=$(gzip -dc "$root/usr/share/doc/quorvant/changelog.gz" | sed -n 's/^ -- .*<\(.*\)>  .*/\1/p' | sort -u)
  found=$(find "$root" -type f ! -name '*.png' | sort | while read -r file; do
    case $file in
      *.gz) gzip -dc "$file" ;;
      *) strings -a "$file" ;;
    esac
  done | grep -Eo '[[:alnum:]._%+-]+@[[:alnum:]-]+(\.[[:alnum:]-]+)+|https?://[^][:space:]"<>()]+' | sort -u)
  unknown=$(grep -Fvx -e "$signer" -e https://www.gnu.org/licenses/ \
    -e https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/ <<<"$found" || true)
  [ -z "$unknown" ] || fail "addresses nobody answers for in the installed files:"$'\n'"$unknown"
  echo "addresses in the installed files:" $found
}

# As lintian renders a page: every groff warning on, the output thrown away; man itself
# exits 0 on a warning, so only its messages tell.
man_has_no_warnings() {
  local out
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null) ||
    fail "man could not render $1: $out"
  [ -z "$out" ] || fail "man warns about $1:"$'\n'"$out"
}

# Both manual pages render without a warning from man or groff, each in its language, and
# man picks the Dutch page by default and the English one for -L en.
check_manual_pages() {
  local man_dir=$1/usr/share/man page heading out
  for page_and_heading in "man6/quorvant.6.gz|NAAM" "en/man6/quorvant.6.gz|NAME"; do
    page=$man_dir/${page_and_heading%|*}
    heading=${page_and_heading#*|}
    man_has_no_warnings "$page"
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l $page failed: $out"
    grep -q "^$heading" <<<"$out" || fail "$page has no section $heading"
    grep -q "quorvant - " <<<"$out" || fail "$page has no name line"
    grep -q "Quorvant $version" <<<"$out" || fail "$page does not carry version $version"
  done
  [ "$(MANPATH=$man_dir man -w quorvant)" = "$man_dir/man6/quorvant.6.gz" ] ||
    fail "man quorvant finds $(MANPATH=$man_dir man -w quorvant), not the Dutch page"
  [ "$(MANPATH=$man_dir man -L en -w quorvant)" = "$man_dir/en/man6/quorvant.6.gz" ] ||
    fail "man -L en quorvant finds $(MANPATH=$man_dir man -L en -w quorvant), not the English page"
}

# The names of the packages in Depends, one a line.
depends_names() { field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//'; }

# What the package promises in its control fields, read through `field NAME` from the package or
# from what the build configured: the fonts that forms/platform/Linux.cpp puts in for the Windows
# families in Depends, qt6-wayland recommended (Wayland needs Qt's plugin, X11 does not), no
# Homepage, and a Maintainer that lintian takes.
check_promises() {
  local package font_packages stand_ins family provided contact
  need fc-scan fontconfig
  need dpkg dpkg
  for package in fonts-liberation fonts-dejavu-core; do
    depends_names | grep -Fqx "$package" || fail "Depends lacks $package: $(field Depends)"
  done
  echo "Depends: $(field Depends)"
  # Each family that forms/platform/Linux.cpp puts in for a Windows one is in a font the package depends on.
  font_packages=$(depends_names | grep '^fonts-' | tr '\n' ' ')
  stand_ins=$(sed -n 's/^ *{"[^"]*", "\([^"]*\)"},*$/\1/p' "$source_dir/forms/platform/Linux.cpp" | sort -u)
  [ -n "$stand_ins" ] || fail "found no stand-in families in forms/platform/Linux.cpp"
  while read -r family; do
    provided=""
    for package in $font_packages; do
      dpkg -L "$package" >/dev/null 2>&1 || fail "$package, which the package depends on, is not installed here"
      if dpkg -L "$package" | grep -E '\.(ttf|otf)$' | xargs -r fc-scan --format '%{family}\n' |
        tr ',' '\n' | grep -Fqx "$family"; then
        provided=$package
        break
      fi
    done
    [ -n "$provided" ] || fail "no package in Depends ($font_packages) has the stand-in family $family"
    echo "stand-in $family: $provided"
  done <<<"$stand_ins"
  [ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"
  echo "Recommends: $(field Recommends)"
  [ -z "$(field Homepage)" ] || fail "Homepage is '$(field Homepage)', but the project has no web site"
  contact=$("$here/lintian-contact.pl" "$(field Maintainer)") || fail "Maintainer '$(field Maintainer)': $contact"
  echo "Maintainer: $(field Maintainer): $contact"
}

# The control fields as the build configured them for cpack (CPackConfig.cmake, which CPack
# reads); Depends there is the build's own part, to which dpkg-shlibdeps adds the libraries.
configured() { sed -n "s/^set($1 \"\(.*\)\")$/\1/p" "$build/CPackConfig.cmake"; }

if [ "$mode" = fields ]; then
  [ -f "$build/CPackConfig.cmake" ] || fail "$build has no CPackConfig.cmake: configure it first"
  field() { configured "CPACK_DEBIAN_PACKAGE_$(tr '[:lower:]' '[:upper:]' <<<"$1")"; }
  [ "$(configured CPACK_DEBIAN_PACKAGE_SHLIBDEPS)" = ON ] ||
    fail "dpkg-shlibdeps is not asked for the libraries, so Depends would lack Qt's"
  check_promises
  exit 0
fi
need man man-db
need groff groff
if [ "$mode" = manpage ]; then
  man_has_no_warnings "$build"
  echo "$build renders without a warning"
  exit 0
fi
need desktop-file-validate desktop-file-utils
need dpkg-parsechangelog dpkg-dev
need appstreamcli appstream
need strings binutils
rm -rf "$work"
mkdir -p "$work"

case $mode in
  tree)
    DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
    check_tree "$work/root"
    ;;
  package)
    need dpkg-deb dpkg
    need dpkg-shlibdeps dpkg-dev
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack") >"$work/cpack.log" 2>&1 ||
      { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
    debs=("$work"/cpack/*.deb)
    [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
    deb=${debs[0]}
    echo "built $(basename "$deb")"

    info=$(dpkg-deb --info "$deb")
    field() { sed -n "s/^ $1: //p" <<<"$info"; }
    [ "$(field Package)" = quorvant ] || fail "Package is '$(field Package)'"
    [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
    [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
    # The builder signs the package and every entry of its changelog alike.
    maintainer=$(field Maintainer)
    configured=$(configured CPACK_DEBIAN_PACKAGE_MAINTAINER)
    [ "$maintainer" = "$configured" ] || fail "Maintainer is '$maintainer', the build configured '$configured'"
    signers=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/quorvant/changelog.gz | gzip -dc |
      sed -n 's/^ -- \(.*>\)  .*/\1/p' | sort -u)
    [ "$signers" = "$maintainer" ] || fail "the changelog is signed by '$signers', the package by '$maintainer'"
    # The libraries the binary links, as dpkg-shlibdeps adds them to the configured Depends.
    for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
      depends_names | grep -Fqx "$package" || fail "Depends lacks $package: $(field Depends)"
    done
    check_promises

    contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./||')
    while read -r file; do
      grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
    done < <(expected_files)

    dpkg -x "$deb" "$work/root"
    check_tree "$work/root"
    if readelf -d "$work/root/$game_dir/quorvant" | grep -Eq 'RPATH|RUNPATH'; then
      fail "the packaged binary carries a library search path: $(readelf -d "$work/root/$game_dir/quorvant" | grep -E 'RPATH|RUNPATH')"
    fi

    # Debian's own checker, every tag down to the informational ones: none is accepted, so
    # any line it prints fails. (It warns on stderr that it runs as root; that is not a tag.)
    need lintian lintian
    out=$(lintian --display-info --pedantic --tag-display-limit 0 "$deb" 2>/dev/null) ||
      fail "lintian failed:"$'\n'"$out"
    [ -z "$out" ] || fail "lintian reports:"$'\n'"$out"
    echo "lintian: no tags"
    # The installed game, with the system's Qt, maps its main window.
    "$source_dir/scripts/xvfb-run-quorvant.sh" "$source_dir/tests/xvfb/start-quorvant.sh" "$work/root/$game_dir/quorvant"
    ;;
  *)
    fail "mode is tree or package, not '$mode'"
    ;;
esac
