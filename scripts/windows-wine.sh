#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Runs a program of the Windows build under Wine: CTest's emulator for that build, and the
# launcher of the tests that start the game or the installer.
#
# Usage: scripts/windows-wine.sh DIR [--display :N] PROGRAM [ARGS...]
#        scripts/windows-wine.sh DIR --prepare    the prefix and a session, no program
#        scripts/windows-wine.sh DIR --stop       end the session (its programs, wineserver, Xvfb)
#
# DIR holds the Wine prefix (DIR/prefix), made on first use as Windows 10 with fonts-wine's
# fonts in it, and the state of one session: a wineserver kept running between programs, so
# each one starts in a fraction of a second instead of seconds, and the X display its programs
# use. Without --display that is a private Xvfb of the session's own, with openbox as its
# window manager; the wineserver, that Xvfb and openbox end by themselves once no program has
# run for 20 s. With --display the caller owns the display (a test with its own X server and
# window manager); a session on another display is ended first, so such a caller must run alone
# (RUN_SERIAL) and call --stop before its display goes.
#
# QUORVANT_WINE_DPI=N runs the program at N dots per inch, as Windows' display scale gives them
# (120, 144 and 192 for 125, 150 and 200 %); without it, at 96. The scale is the session's, for
# every program that starts in it: a caller that sets it must run alone (RUN_SERIAL).
#
# Without --display the program runs through DIR/wintool.exe, the tests' robot, where the
# build has put it there: Wine's server kills a program whose Unix side is still ending
# half a second after it closed its connection to the server, as the libraries' destructors of
# a program that had windows can be under load, and the program's exit code then reads as a
# SIGKILL. The robot reads the exit code from the server and writes it to a file first.
#
# The program gets WINEDEBUG=-all (Wine's own messages off) and QT_FORCE_STDERR_LOGGING=1 (Qt's
# messages on standard error instead of the debugger channel); a caller hands it another QT_
# variable as WINEQT_ (see below). The exit status is the program's; the program is a child
# of this script.
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: windows-wine.sh DIR [--display :N] PROGRAM [ARGS...] | DIR --prepare | DIR --stop" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
dir=$1
shift
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

export WINEPREFIX=$dir/prefix
export WINEDEBUG=-all
# Wine hands a program no QT_ variable of the Unix environment (the host's Qt settings would
# mislead a Windows Qt), but it hands WINEQT_X on as QT_X.
export WINEQT_FORCE_STDERR_LOGGING=1
# No downloads of Wine's .NET and HTML engines: the game needs neither, and each would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Persistence of the wineserver after its last program, in seconds.
linger=20

say() { printf 'windows-wine: %s\n' "$*" >&2; }

for tool in wine wineserver wineboot; do
  command -v "$tool" >/dev/null ||
    { say "$tool is missing (Debian packages wine and wine64; scripts/setup.sh windows installs them)"; exit 1; }
done

own_display=""
action=run
case "$1" in
  --prepare) action=prepare; shift ;;
  --stop) action=stop; shift ;;
  --display) own_display=$2; shift 2 ;;
esac
dpi=${QUORVANT_WINE_DPI:-96}
[[ $dpi =~ ^[1-9][0-9]{1,2}$ ]] || { say "QUORVANT_WINE_DPI is dots per inch, such as 144, not '$dpi'"; exit 2; }
[ "$action" != run ] || [ $# -ge 1 ] || { say "no program to run"; exit 2; }

# One caller at a time sets things up; the program itself runs outside the lock.
exec 9>"$dir/lock"
flock 9

# Whether a wineserver serves this prefix: it works in the prefix's server folder.
wineserver_of_prefix() {
  [ -d "$WINEPREFIX" ] || return 1
  local folder pid cwd
  # Named by the prefix's device and inode, under a temporary folder of Wine's choice.
  folder=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
  for pid in $(pgrep -u "$(id -u)" -x wineserver64 || true); do
    cwd=$(readlink "/proc/$pid/cwd" 2>/dev/null) || continue
    [ "${cwd##*/}" = "$folder" ] && return 0
  done
  return 1
}

session_alive() {
  local pid
  [ -f "$dir/desktop.pid" ] || return 1
  pid=$(cat "$dir/desktop.pid")
  kill -0 "$pid" 2>/dev/null && xdpyinfo -display "$(cat "$dir/display")" >/dev/null 2>&1
}

end_session() {
  if wineserver_of_prefix; then
    wineserver -k 9>&- 2>/dev/null || true
    wineserver -w 9>&- 2>/dev/null || true
  fi
  if [ -f "$dir/desktop.pid" ]; then
    kill "$(cat "$dir/desktop.pid")" 2>/dev/null || true
  fi
  rm -f "$dir/desktop.pid" "$dir/display" "$dir/dpi"
}

# Windows has Times New Roman, Verdana and Microsoft Sans Serif, which Wine lacks; without a
# replacement Wine draws the first two in a serif face that is wider than either (C059).
# Metric-compatible Liberation Serif, Verdana's cousin DejaVu Sans and Liberation Sans, from the
# same Debian packages the Linux build's stand-ins come from, come closer.
replacements='"Times New Roman"="Liberation Serif"
"Verdana"="DejaVu Sans"
"Microsoft Sans Serif"="Liberation Sans"'

make_prefix() {
  local recipe="win10; fonts-wine; $replacements"
  [ "$(cat "$WINEPREFIX/.quorvant-ready" 2>/dev/null)" = "$recipe" ] && return 0
  say "creating the Wine prefix $WINEPREFIX (once; about 30 s)"
  rm -rf "$WINEPREFIX"
  local started=$SECONDS
  # No display: wineboot needs none, and no window of it must wait for a click.
  if ! env -u DISPLAY wineboot -i 9>&- >"$dir/wineboot.log" 2>&1 || ! wineserver -w 9>&-; then
    say "wineboot failed:"; tail -n 20 "$dir/wineboot.log" >&2; exit 1
  fi
  # A new prefix is Windows 7, which Qt 6 does not support; the players' Windows is 10 or 11.
  if ! env -u DISPLAY wine winecfg -v win10 9>&- >>"$dir/wineboot.log" 2>&1 || ! wineserver -w 9>&-; then
    say "the prefix could not be made Windows 10:"; tail -n 20 "$dir/wineboot.log" >&2; exit 1
  fi
  # Wine does not look in fonts-wine's folder by itself; there "MS Sans Serif", "Small Fonts"
  # and Tahoma (the default dialog font) come from.
  local fonts=/usr/share/wine/fonts
  [ -d "$fonts" ] || { say "fonts-wine is missing (scripts/setup.sh windows installs it)"; exit 1; }
  cp "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n%s\n' "$replacements" \
    >"$dir/font-replacements.reg"
  if ! env -u DISPLAY wine regedit /S "$dir/font-replacements.reg" 9>&- >>"$dir/wineboot.log" 2>&1 ||
     ! wineserver -w 9>&-; then
    say "the font replacements could not be written:"; tail -n 20 "$dir/wineboot.log" >&2; exit 1
  fi
  printf '%s' "$recipe" >"$WINEPREFIX/.quorvant-ready"
  say "Wine prefix ready in $((SECONDS - started)) s"
}

# Sets $command to run a Windows program in the session, and $code_file: without --display,
# through the robot where the build put it, which writes the program's exit code to that file.
windows_command() {
  code_file=""
  if [ -z "$own_display" ] && [ -f "$dir/wintool.exe" ]; then
    code_file=$(mktemp "$dir/code.XXXXXX")
    local program=$1
    shift
    # Windows' Z: drive is the Unix root.
    [[ $program == /* ]] && program=Z:$program
    command=(env "QUORVANT_EXIT_FILE=Z:$code_file" wine "$dir/wintool.exe" exec "$program" "$@")
  else
    command=(wine "$@")
  fi
}

# windows_status STATUS NAME: a program's status, STATUS, unless Wine's server killed it as it
# ended: then the exit code the robot read, as Wine makes a Unix status of it (its low byte, or
# 1 where that is 0).
windows_status() {
  local status=$1 code=""
  if [ -n "$code_file" ]; then
    code=$(cat "$code_file" 2>/dev/null || true)
    rm -f "$code_file"
  fi
  if [ "$status" = 137 ] && [[ $code =~ ^[0-9]+$ ]]; then
    say "Wine's server killed ${2##*/} as it ended; its exit code was $code"
    status=$((code % 256))
    [ "$code" = 0 ] || [ "$status" != 0 ] || status=1
  fi
  echo "$status"
}

# The display scale, as Windows keeps it: HKCU\Control Panel\Desktop\LogPixels, which each
# program reads as it starts. Written into the running session's registry at its start and at
# each change, so a session never inherits the scale a program left behind. On the session's
# display: the first program of a session starts Wine's desktop process on its display.
set_dpi() {
  local wanted=$1 display=$2 attempt status
  [ "$(cat "$dir/dpi" 2>/dev/null)" = "$wanted" ] && return 0
  : >"$dir/dpi.log"
  # Without the robot, Wine's kill of a slow end (above) reads as a failure of reg.exe: it is
  # tried twice more, and said so, before the program is not started.
  for attempt in 1 2 3; do
    windows_command reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$wanted" /f
    DISPLAY=$display "${command[@]}" 9>&- >>"$dir/dpi.log" 2>&1 && status=0 || status=$?
    status=$(windows_status "$status" reg)
    if [ "$status" = 0 ]; then
      echo "$wanted" >"$dir/dpi"
      return 0
    fi
    say "setting LogPixels to $wanted: reg.exe ended with $status (attempt $attempt of 3)"
    sleep 0.5
  done
  say "LogPixels could not be set to $wanted:"; tail -n 20 "$dir/dpi.log" >&2; exit 1
}

# Windows always has a window manager, and Wine relies on one: without it each window shown
# again after hiding waits 2 s for a WM_STATE that nobody sets (wait_for_withdrawn_state in
# Wine's winex11.drv/event.c). So the session's desktop is the tests' own: the project's Xvfb
# with openbox (scripts/harness/harness.py), handed on once openbox manages the screen; it ends
# when killed. 2560 x 1600: a high-density screen, on which the windows fit at device pixel
# ratio 2 too.
start_desktop() {
  local fifo=$dir/display.fifo fd n="" pid
  rm -f "$fifo" && mkfifo "$fifo"
  PYTHONPATH=$here/harness PYTHONDONTWRITEBYTECODE=1 setsid /usr/bin/python3 -m harness \
    --screen 2560x1600 --openbox sh -c 'echo "$DISPLAY" >"$1" && exec sleep infinity' _ "$fifo" \
    9>&- </dev/null >"$dir/desktop.log" 2>&1 &
  pid=$!
  echo "$pid" >"$dir/desktop.pid"
  # Read and write, so that opening it does not wait for a writer that never comes.
  exec {fd}<>"$fifo"
  until read -r -t 1 -u "$fd" n; do
    kill -0 "$pid" 2>/dev/null || break
  done
  exec {fd}<&-
  rm -f "$fifo"
  if [ -n "$n" ]; then
    echo "$n" >"$dir/display"
    return 0
  fi
  # It has said why (X SERVER DID NOT COME UP, status 70), and its status is passed on.
  local status=0
  wait "$pid" || status=$?
  rm -f "$dir/desktop.pid"
  say "the desktop did not come up:"; sed 's/^/  /' "$dir/desktop.log" >&2
  exit "$status"
}

start_session() {
  local display=$1
  # It detaches itself once its socket listens; with no pipe of the caller's, since CTest
  # waits for a test's pipes to close.
  DISPLAY=$display wineserver -p"$linger" 9>&- </dev/null >"$dir/wineserver.log" 2>&1
  if [ -f "$dir/desktop.pid" ]; then
    # The session's own desktop ends with its wineserver.
    setsid bash -c 'wineserver -w; kill "$1"' _ "$(cat "$dir/desktop.pid")" 9>&- </dev/null >/dev/null 2>&1 &
  fi
}

if [ "$action" = stop ]; then
  end_session
  exit 0
fi

make_prefix
current=""
[ -f "$dir/display" ] && current=$(cat "$dir/display")
if [ -n "$own_display" ]; then
  if [ "$current" != "$own_display" ] || ! wineserver_of_prefix; then
    end_session
    echo "$own_display" >"$dir/display"
    start_session "$own_display"
  fi
  display=$own_display
else
  if ! wineserver_of_prefix || ! session_alive; then
    end_session
    start_desktop
    start_session "$(cat "$dir/display")"
  fi
  display=$(cat "$dir/display")
fi
set_dpi "$dpi" "$display"
exec 9>&-
export DISPLAY=$display
if [ "$action" = prepare ]; then
  # A first program starts Wine's own services, which every later one then finds running; and
  # only once a program has ended does the wineserver begin to count its 20 s.
  exec wine cmd /c exit </dev/null >/dev/null 2>&1
fi

# A program that brings up the desktop hands its standard error on to Wine's explorer.exe
# (win32u/winstation.c), which lives as long as any program uses the desktop: a pipe given so
# would stay open after the program ended, and CTest waits for a test's pipes to close. So the
# program writes its standard error to a file, which goes on to ours as it grows.
err=$(mktemp "$dir/stderr.XXXXXX")
windows_command "$@"
"${command[@]}" 2>"$err" &
pid=$!
trap 'kill "$pid" 2>/dev/null' TERM INT HUP
tail -s 0.1 -n +1 -f --pid="$pid" "$err" >&2 &
follower=$!
while true; do
  wait "$pid" && status=0 || status=$?
  kill -0 "$pid" 2>/dev/null || break  # a signal ended the wait, not the program
done
# The follower alone: a session started by this call has its watcher as a child of ours too,
# which lives as long as the session, and waiting for it made that first call last as long.
wait "$follower"
rm -f "$err"
exit "$(windows_status "$status" "$1")"
