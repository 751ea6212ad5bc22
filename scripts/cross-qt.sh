# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The steps that scripts/windows-qt.sh and scripts/web-qt.sh share, sourced by both: the
# cache and its keys, the lock, the fetch of Debian's source packages, a build with its
# progress and the time left, from source to cached prefix, and the end of both (cross_finish).
#
# Before sourcing, set cross_name to the word that starts each progress line.

cross_cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvant
mkdir -p "$cross_cache"
cross_jobs=$(nproc)

say() { printf '%s: %s\n' "$cross_name" "$*" >&2; }

# A cache folder's key: the first 12 hex digits of the SHA-256 of its inputs, one a line.
key_of() { printf '%s\n' "$@" | sha256sum | cut -c1-12; }

# The host Qt's own version: its moc, rcc and uic serve a cross build, so the sources must be
# the same release. Set once the build's packages are installed.
cross_versions() {
  qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
  qt_version=${qt_source_version%%+*}
  gtest_source_version=$(dpkg-query -W -f='${source:Version}' libgtest-dev)
}

# cross_prefixes TARGET COMPILER TOOLCHAIN GTEST_NO_THREADS QT_KEY_INPUT...: the cache folders of
# the Qt (qt_key, qt_prefix) and the GoogleTest (gtest_options, gtest_key, gtest_prefix) built
# for TARGET, keyed by their sources, the compiler, the toolchain and their options (Qt's and
# any change made to it are QT_KEY_INPUT...). GTEST_NO_THREADS is ON to build GoogleTest without
# threads. A changed key means a new build of Qt, the longest step of a first run.
cross_prefixes() {
  local target=$1 compiler=$2 toolchain=$3 no_pthreads=$4
  shift 4
  cross_target=$target
  qt_key=$(key_of "$qt_source_version" "$compiler" "$toolchain" "$@")
  qt_prefix=$cross_cache/qt-$qt_version-$target-static-$qt_key
  gtest_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads="$no_pthreads")
  gtest_key=$(key_of "$gtest_source_version" "$compiler" "$toolchain" "${gtest_options[@]}")
  gtest_prefix=$cross_cache/googletest-${gtest_source_version%%-*}-$target-$gtest_key
}

# Both static Qts are built for size, and without the Qt features that neither the game nor
# its tests use, so that their code is neither built nor linked. The game shows frames, labels,
# line edits, push buttons, a plain text edit with its scroll bars and edit menu, dialogs and
# the critical message box, in the Windows style; everything else goes: the other widgets and
# dialogs, the item views and their models, the main window's parts, the graphics view, rich
# text's markdown, the undo framework, animations, gestures and the other calendars.
cross_qt_cuts=(-DFEATURE_optimize_size=ON)
for feature in style_fusion style_stylesheet \
  itemviews listview treeview tableview columnview listwidget treewidget tablewidget datawidgetmapper \
  completer fscompleter undoview combobox fontcombobox \
  commandlinkbutton radiobutton toolbutton buttongroup groupbox spinbox datetimeedit calendarwidget \
  keysequenceedit lcdnumber dial progressbar splashscreen stackedwidget tabbar tabwidget \
  toolbox splitter formlayout textbrowser syntaxhighlighter rubberband sizegrip statusbar statustip \
  tooltip whatsthis mainwindow dockwidget toolbar menubar mdiarea resizehandler scroller \
  graphicsview graphicseffect \
  colordialog filedialog fontdialog inputdialog progressdialog errormessage wizard \
  itemmodel proxymodel sortfilterproxymodel identityproxymodel transposeproxymodel \
  concatenatetablesproxymodel stringlistmodel standarditemmodel filesystemmodel itemmodeltester \
  textmarkdownreader textmarkdownwriter textodfwriter undocommand undostack undogroup \
  movie imageformat_ppm imageformat_xbm image_text pdf desktopservices systemtrayicon sessionmanager \
  animation easingcurve gestures jalalicalendar hijricalendar islamiccivilcalendar datetimeparser \
  commandlineparser xmlstream xmlstreamreader xmlstreamwriter sharedmemory systemsemaphore \
  filesystemwatcher sha3_fast; do
  cross_qt_cuts+=("-DFEATURE_$feature=OFF")
done

# Qt 6.4.2 builds without the features cut above once three of its files stop relying on what
# those features include: the file of the widget API it removed includes the tool bar's and the
# menu bar's headers whether or not those are built (each part is guarded by its feature), and
# the pixmap style and the abstract button use QHash and QGuiApplicationPrivate without their
# headers, which the animation and button group code had brought in. Edits SRC's copies and
# appends the changes, as a patch, to PATCH. A change here must change qt_fixes_key too.
qt_fixes_key="removed_api.cpp toolbar menubar; qpixmapstyle_p_p.h qhash.h; qabstractbutton.cpp qguiapplication_p.h"
fix_qt_without_features() {
  local src=$1 patch=$2 file orig status
  local files=(src/widgets/compat/removed_api.cpp src/widgets/styles/qpixmapstyle_p_p.h
    src/widgets/widgets/qabstractbutton.cpp)
  orig=$(mktemp -d)
  for file in "${files[@]}"; do
    mkdir -p "$orig/$(dirname "$file")"
    cp "$src/$file" "$orig/$file"
  done
  /usr/bin/python3 - "$src" <<'PY' || return 1
import sys
src = sys.argv[1]
def edit(name, change):
    path = f"{src}/{name}"
    text = open(path).read()
    changed = change(text)
    if changed == text:
        sys.exit(f"{name}: the fix no longer applies")
    open(path, "w").write(changed)
def guard(text):
    parts = [('#include "qtoolbar.h"', '#include "qmenubar.h"', "toolbar"),
             ('#include "qmenubar.h"', "// #include <qotherheader.h>", "menubar")]
    for start, end, feature in parts:
        a, b = text.index(start), text.index(end)
        text = text[:a] + f"#if QT_CONFIG({feature})\n" + text[a:b].rstrip("\n") + f"\n#endif // {feature}\n\n" + text[b:]
    return text
edit("src/widgets/compat/removed_api.cpp", guard)
edit("src/widgets/styles/qpixmapstyle_p_p.h",
     lambda t: t.replace('#include "qcommonstyle_p.h"\n', '#include "qcommonstyle_p.h"\n#include <QtCore/qhash.h>\n', 1))
edit("src/widgets/widgets/qabstractbutton.cpp",
     lambda t: t.replace("#include <qpa/qplatformtheme.h>\n",
                         "#include <qpa/qplatformtheme.h>\n#include <QtGui/private/qguiapplication_p.h>\n", 1))
PY
  for file in "${files[@]}"; do
    status=0
    diff -u --label "a/$file" --label "b/$file" "$orig/$file" "$src/$file" >>"$patch" || status=$?
    [ "$status" = 1 ] || { say "the fix of $file changed nothing"; rm -rf "$orig"; return 1; }
  done
  rm -rf "$orig"
}

# One builder at a time for LOCKFILE's builds: a second run waits for the first and then finds
# its result.
cross_lock() {
  exec 9>"$1"
  flock 9
}

# apt-get source SOURCE=VERSION into DIR, from the deb-src twins of the system's own apt
# sources, in an apt state of our own: the machine's apt configuration is not touched. apt
# reads both source formats itself, so each file is copied with deb turned into deb-src:
# one-line files line by line, deb822 files by their Types field (Enabled: no and the rest
# keep their meaning).
fetch_source() {
  local source=$1 version=$2 dir=$3
  local state=$cross_cache/apt-state
  mkdir -p "$state/lists/partial" "$state/archives/partial"
  rm -rf "$state/sources.list.d" && mkdir -p "$state/sources.list.d"
  local list parts f
  eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
  for f in "$list" "$parts"*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$state/sources.list.d/$(basename "$f" .list).list"
  done
  for f in "$parts"*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^[Tt][Yy][Pp][Ee][Ss]:.*/Types: deb-src/' "$f" >"$state/sources.list.d/$(basename "$f")"
  done
  local apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$state/sources.list.d"
    -o "Dir::State::Lists=$state/lists" -o "Dir::Cache::Archives=$state/archives"
    -o "Dir::State::Status=/var/lib/dpkg/status" -o APT::Sandbox::User=root)
  say "fetching the source of $source $version"
  # The lists are shared by every cross build: one update at a time.
  flock "$state/.lock" apt-get "${apt_opts[@]}" update -qq >&2
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && apt-get "${apt_opts[@]}" source -qq "$source=$version" >&2)
}

# ninja's install target with a line of progress about every 30 seconds: done, total and the
# time left.
ninja_with_progress() {
  local what=$1 build=$2 log=$3
  NINJA_STATUS='@@ %f %t @@ ' ninja -C "$build" -j "$cross_jobs" install >"$log" 2>&1 &
  local pid=$! start=$SECONDS last=0 line done total elapsed left
  while kill -0 "$pid" 2>/dev/null; do
    sleep 5
    line=$(grep -ao '@@ [0-9]* [0-9]* @@' "$log" | tail -n 1 || true)
    elapsed=$((SECONDS - start))
    if [ -n "$line" ] && [ $((elapsed - last)) -ge 30 ]; then
      last=$elapsed
      read -r _ done total _ <<<"$line"
      left=$(( done > 0 ? elapsed * (total - done) / done : 0 ))
      say "$what: $done of $total steps ($((100 * done / total)) %), $((elapsed / 60)) min gone, about $(( (left + 59) / 60 )) min left"
    fi
  done
  if ! wait "$pid"; then
    say "$what: the build failed; the end of its log ($log):"
    grep -av '^@@' "$log" | tail -n 40 >&2
    return 1
  fi
  say "$what: built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}

# Configures SRC into BUILD with CMake and Ninja and the given options, saying every minute
# that it still runs (Qt's configure runs its checks one after another for minutes).
cmake_configure() {
  local what=$1 src=$2 build=$3 log=$4
  shift 4
  local started=$SECONDS
  say "configuring $what"
  cmake -G Ninja -S "$src" -B "$build" "$@" >"$log" 2>&1 &
  local pid=$! said=$SECONDS
  while kill -0 "$pid" 2>/dev/null; do
    sleep 5
    if [ $((SECONDS - said)) -ge 60 ]; then
      said=$SECONDS
      say "configuring $what: $(( (SECONDS - started) / 60 )) min gone"
    fi
  done
  if ! wait "$pid"; then
    say "configuring $what failed:"
    tail -n 40 "$log" >&2
    return 1
  fi
  say "configured $what in $((SECONDS - started)) s"
}

# The one source directory that apt-get source unpacked into DIR for SOURCE.
unpacked_source() { find "$1" -mindepth 1 -maxdepth 1 -type d -name "$2-*" | head -n 1; }

# cross_build WHAT PACKAGE VERSION WORK PREFIX PREPARE FINISH CMAKE_OPTION...: fetches Debian's
# source PACKAGE=VERSION into WORK; runs PREPARE SRC WORK (a function of the caller's, or -) on
# the unpacked source; configures, builds and installs it into PREFIX.partial; runs FINISH
# PREFIX.partial WORK (or -); then moves it to PREFIX and removes WORK. A failure leaves WORK.
cross_build() {
  local what=$1 package=$2 version=$3 work=$4 prefix=$5 prepare=$6 finish=$7
  shift 7
  fetch_source "$package" "$version" "$work/src"
  local src
  src=$(unpacked_source "$work/src" "$package")
  if [ "$prepare" != - ]; then "$prepare" "$src" "$work"; fi
  cmake_configure "$what" "$src" "$work/build" "$work/configure.log" -DCMAKE_INSTALL_PREFIX="$prefix.partial" "$@"
  rm -rf "$prefix.partial"
  ninja_with_progress "$what" "$work/build" "$work/build.log"
  if [ "$finish" != - ]; then "$finish" "$prefix.partial" "$work"; fi
  du -sh "$prefix.partial" | sed "s/^/$cross_name: $what's installed size /" >&2
  mv "$prefix.partial" "$prefix"
  rm -rf "$work"
}

# A Qt built before its sources were kept: the same source and configuration again, whose
# compile commands tell the compiler's reading without a build (minutes, not a build's half
# hour).
cross_record_built_qt() {
  local work=$cross_cache/work-qt-source-$cross_target-$qt_key src
  fetch_source qt6-base "$qt_source_version" "$work/src"
  src=$(unpacked_source "$work/src" qt6-base)
  prepare_qt "$src" "$work"
  qt_configure_options "$work"
  cmake_configure Qt "$src" "$work/build" "$work/configure.log" -DCMAKE_INSTALL_PREFIX="$qt_prefix.partial" \
    "${qt_configure[@]}"
  record_qt_source "$work"
  rm -rf "$work"
}

# cross_finish WHAT PREFIXES VARIABLE VALUE...: the end of both scripts, once cross_prefixes
# has run. Builds Qt (the caller's build_qt) or, where it was built before its sources were
# kept, records them (the caller's prepare_qt SRC WORK, qt_configure_options WORK, which sets
# qt_configure, and record_qt_source WORK, which writes qt_source with qt_source_format); runs
# the caller's after_qt, if it has one; builds GoogleTest with the toolchain file that the
# caller's gtest_toolchain WORK prints (written by its gtest_prepare SRC WORK, or - for none);
# writes the cache's file PREFIXES, by which the game's build finds them, as set(VARIABLE
# "VALUE") lines; and prints the Qt prefix when print_prefix is 1.
cross_finish() {
  local what=$1 prefixes=$2 work
  shift 2
  if [ -d "$qt_prefix" ]; then
    say "Qt for $what is already built: $qt_prefix"
    [ "$(cat "$qt_source/format" 2>/dev/null)" = "$qt_source_format" ] || cross_record_built_qt
  else
    build_qt
  fi
  if declare -F after_qt >/dev/null; then after_qt; fi
  if [ -d "$gtest_prefix" ]; then
    say "GoogleTest for $what is already built: $gtest_prefix"
  else
    work=$cross_cache/work-googletest-$cross_target-$gtest_key
    say "building GoogleTest for $what"
    cross_build GoogleTest googletest "$gtest_source_version" "$work" "$gtest_prefix" "$gtest_prepare" - \
      -DCMAKE_TOOLCHAIN_FILE="$(gtest_toolchain "$work")" "${gtest_options[@]}"
  fi
  while [ $# -ge 2 ]; do
    printf 'set(%s "%s")\n' "$1" "$2"
    shift 2
  done >"$cross_cache/$prefixes.partial"
  mv "$cross_cache/$prefixes.partial" "$cross_cache/$prefixes"
  if [ "${print_prefix:-0}" = 1 ]; then printf '%s\n' "$qt_prefix"; fi
}
