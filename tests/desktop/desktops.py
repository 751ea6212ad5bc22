#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Checks the real quorvant on a desktop that players use: Xfce's xfwm4, GNOME's mutter and KDE's
KWin on X11, and mutter and KWin as Wayland compositors. Each run plays rows until a result
message opens and checks, from outside as a player meets them:
  - the whole windows, frame included, centred on the work area, and the notepad's outer corner;
  - the message owned by and kept above the main window, and the main window blocked meanwhile;
  - after the message is closed by its close box, a key reaching the main window's focused control;
  - a full-screen and a maximise request leaving the main window as it was, its stores unseen;
  - on Wayland, each title bar as a screenshot shows it: its buttons, the whole title, the icon.
Usage: desktops.py QUORVANT DESKTOP   (DESKTOP: one of the names in DESKTOPS)

On X11 it reads the windows with xprop and xwininfo and acts with xdotool and wmctrl, as wm.py
does, with the same checks (scripts/harness/desktopchecks.py). The Wayland compositors run windowed on the test's Xvfb, where a screenshot and a click
reach them as a player's would: mutter offers no frames to Wayland programs, so the program runs
on its XWayland and the same X tools read it there; KWin frames them, and its scripting interface
on the session bus tells where its windows stand and takes the full-screen request.
Exit 77 only when the desktop's packages or the tools are missing.
"""

import collections
import json
import os
import re
import shutil
import subprocess
import sys
import time

import harness
from desktopchecks import (INFO_SIZE, MAIN_SIZE, NOTEPAD_CORNER, NOTEPAD_SIZE, Controls, check_fixed_size,
                           check_modal, check_placed, frames_told, row_number, sentinel)
from harness import caption, client, fail, frame, geometry, prop, run, wait_until
from player import Player, result_messages

# A desktop: on Wayland or not, its compositor's or window manager's command and environment, the
# programs it needs, and on Wayland what its title bars show: the buttons, an icon, the notepad's
# whole title (None: not read).
Desk = collections.namedtuple("Desk", "wayland argv env packages buttons icon whole_notepad_title")
KWIN_X11 = "/usr/bin/kwin_x11"
KWIN_WAYLAND = "/usr/bin/kwin_wayland"
DESKTOPS = {
    "xfwm4": Desk(False, ["xfwm4", "--replace", "--sm-client-disable"], {}, ("xfwm4",), None, None, None),
    # mutter draws with OpenGL, which Mesa's software renderer gives it on Xvfb.
    "mutter-x11": Desk(False, ["mutter", "--replace", "--x11", "--sm-disable"], {"LIBGL_ALWAYS_SOFTWARE": "1"},
                       ("mutter",), None, None, None),
    "kwin-x11": Desk(False, [KWIN_X11, "--replace"], {"LIBGL_ALWAYS_SOFTWARE": "1"}, ("kwin_x11",), None, None, None),
    # GNOME's title bars: a close box only, the whole title, no icon.
    "mutter-wayland": Desk(True, ["mutter", "--nested", "--wayland", "--sm-disable"],
                           {"LIBGL_ALWAYS_SOFTWARE": "1", "MUTTER_DEBUG_DUMMY_MODE_SPECS": "1280x1024"},
                           ("mutter", "Xwayland"), 1, False, True),
    # Breeze's: minimise and close; it cuts the notepad's title in its 168 px (left to it). Its
    # icon comes from the installed desktop entry, which the build tree has not.
    "kwin-wayland": Desk(True, [KWIN_WAYLAND, "--width", "1280", "--height", "1024", "--xwayland"],
                         {"LIBGL_ALWAYS_SOFTWARE": "1", "KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1"},
                         ("kwin_wayland", "Xwayland"), 2, False, False),
}
TOOLS = ("xprop", "xwininfo", "xdotool", "wmctrl", "import", "xmessage", "xev", "stdbuf")
SOCKET = "wayland-quorvant"


def private_copy(path, folder):
    """KWin's binaries carry a file capability that exec refuses in a container without it; a
    copy of the same binary carries none and runs."""
    copy = os.path.join(folder, os.path.basename(path))
    shutil.copy(path, copy)
    return copy


class X11Desktop(harness.X11WindowManager):
    """One of the X11 window managers, each with KWin's binary copied first."""

    def __init__(self, desk):
        super().__init__(desk.argv, env=desk.env)

    def command(self, desktop):
        if self.argv[0] == KWIN_X11:
            return [private_copy(KWIN_X11, desktop.folder)] + self.argv[1:]
        return self.argv


class NestedCompositor:
    """mutter or KWin as a Wayland compositor in a window on the desktop's X server, with an
    XWayland of its own for X11 programs, whose display it hands to the program it starts."""

    def __init__(self, desk):
        self.desk = desk
        self.program_env = {}
        self.log = None
        self.x_display = None

    def start(self, desktop):
        env = dict(desktop.env, **self.desk.env)
        self.log = os.path.join(desktop.folder, "compositor.log")
        tell = os.path.join(desktop.folder, "xwayland")
        child = os.path.join(desktop.folder, "child.sh")
        with open(child, "w") as f:
            # It lives as long as the desktop's folder, which goes when the desktop closes: the
            # compositors start it in a session of its own, out of reach of the desktop's ending.
            f.write(f'#!/bin/sh\necho "$DISPLAY $XAUTHORITY" > {tell}.part && mv {tell}.part {tell}\n'
                    f'while [ -d {desktop.folder} ]; do sleep 1; done\n')
        os.chmod(child, 0o755)
        argv = list(self.desk.argv)
        if argv[0] == KWIN_WAYLAND:
            argv = [private_copy(KWIN_WAYLAND, desktop.folder), "--x11-display", desktop.display,
                    "--socket", SOCKET] + argv[1:] + [child]
        else:
            argv += [f"--wayland-display={SOCKET}", "--", child]
        desktop.spawn(os.path.basename(argv[0]), argv, env=env, stdout=open(self.log, "w"), stderr=subprocess.STDOUT)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], SOCKET)
        wait_until(lambda: os.path.exists(socket) and os.path.exists(tell), "the compositor and its XWayland")
        display, _, authority = open(tell).read().strip().partition(" ")
        self.x_display = display
        # As a Wayland session sets them; QT_QPA_PLATFORM is left to the program, as a player leaves it.
        self.program_env = {"WAYLAND_DISPLAY": SOCKET, "XDG_SESSION_TYPE": "wayland", "QT_QPA_PLATFORM": None,
                            "DISPLAY": display, "XAUTHORITY": authority or None}
        if authority:
            os.environ["XAUTHORITY"] = authority


# The X server that shows the player's screen: the desktop's own, which shows a nested
# compositor in a window; its input the compositor takes as a player's mouse and keyboard.
SCREEN_DISPLAY = None


def key(name):
    harness.xdotool("key", name, display=SCREEN_DISPLAY)


def keys_back(main_node, x_window=None):
    """Waits until the main window takes the keys again once a window over it has closed: the
    program reports it active and, on X11, the X focus is on it. A finding follows when not."""
    wait_until(lambda: harness.has_state(main_node, "active") and (
        x_window is None or int(run("xdotool", "getwindowfocus").strip() or 0) == int(x_window, 16)),
               "the main window active with the keys again", fatal=False)


def drawn_title_bars(windows):
    """A screenshot in which the title bar of each of `windows` ({name: (whole, client)}) shows its
    title's ink, as the one before it did: one taken sooner could read a frame the desktop has yet
    to draw."""
    def read():
        now = screenshot()
        bars = [read_title_bar(now, whole, client_box) for whole, client_box in windows.values()]
        return (now, bars) if all(title for _, title, _ in bars) else None

    seen = harness.wait_steady(read, f"the title bars of {', '.join(windows)} drawn", key=lambda seen: seen[1],
                               fatal=False)
    return seen[0] if seen else screenshot()


def screenshot():
    """The screen as the player sees it: the test's X server, which shows the nested compositor."""
    saved = os.environ["DISPLAY"]
    os.environ["DISPLAY"] = SCREEN_DISPLAY
    try:
        return harness.Screenshot()
    finally:
        os.environ["DISPLAY"] = saved


def work_area():
    """The screen less its panels; KWin names no work area, and has no panel here."""
    if prop("root", "_NET_WORKAREA"):
        return harness.work_area()
    width, height = (int(v) for v in re.search(r"dimensions:\s+(\d+)x(\d+)", run("xdpyinfo")).groups())
    return 0, 0, width, height


# --- Title bars read from a screenshot -------------------------------------------------------------

def ink_runs(shot, strip, gap=4):
    """The runs of columns of `strip` (left, top, width, height) that hold ink, as (start, end)
    on the screen, joined across gaps narrower than `gap`: a button's glyph, the icon, the title
    (whose letters lie closer together). Ink is what stands out from the strip's commonest colour."""
    left, top, width, height = strip
    background = collections.Counter(shot.region(strip)).most_common(1)[0][0]
    inked = [x for x in range(left, left + width)
             if any(sum(abs(a - b) for a, b in zip(shot.pixel(x, y), background)) > 150
                    for y in range(top, top + height))]
    runs = []
    for x in inked:
        if runs and x - runs[-1][1] < gap:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return [tuple(r) for r in runs]


def title_bar(shot, whole, client_box):
    """The strip of the frame above the client area, less a pixel of frame each side."""
    left, top, width, _ = whole
    height = client_box[1] - top
    return left + 2, top + 2, width - 4, height - 4


def read_title_bar(shot, whole, client_box):
    """(icon, title runs, buttons) of a title bar whose title is centred: the title is the run
    nearest the middle with those near it, the buttons the runs right of it, the icon a run that
    starts at the left edge and holds the logo's red."""
    strip = title_bar(shot, whole, client_box)
    runs = ink_runs(shot, strip)
    middle = strip[0] + strip[2] / 2
    if not runs:
        return False, [], []
    centre = min(range(len(runs)), key=lambda i: min(abs(runs[i][0] - middle), abs(runs[i][1] - middle)))
    first = last = centre
    while first > 0 and runs[first][0] - runs[first - 1][1] < 8:
        first -= 1
    while last + 1 < len(runs) and runs[last + 1][0] - runs[last][1] < 8:
        last += 1
    red = any(p[0] > 200 and p[1] < 80 and p[2] < 80
              for p in shot.region((strip[0], strip[1], min(40, strip[2]), strip[3])))
    return red, runs[first:last + 1], runs[last + 1:]


def title_width(runs):
    return runs[-1][1] - runs[0][0] + 1 if runs else 0


# --- The checks --------------------------------------------------------------------------------------

class MappingWatch:
    """The root window's substructure events from now on, as xev prints them: where each whole
    window (the window manager's frame, a child of the root) stood when it first appeared, and
    where it went while it was shown. A window's end place alone does not tell a window that
    appears off by its frame and then jumps into place."""

    EVENT = re.compile(r"(\w+Notify) event, serial \d+, synthetic \w+, window 0x[0-9a-f]+,\s+"
                       r"(?:event|parent) 0x[0-9a-f]+, window (0x[0-9a-f]+)(?:, \((-?\d+),(-?\d+)\))?")

    def __init__(self, desktop):
        self.log = os.path.join(desktop.folder, "root-events.log")
        # On the display and with the authority the X tools use: on Wayland the compositor's XWayland.
        env = dict(desktop.env, DISPLAY=os.environ["DISPLAY"], XAUTHORITY=os.environ.get("XAUTHORITY", ""))
        desktop.spawn("xev", ["stdbuf", "-oL", "xev", "-root", "-event", "substructure", "-event", "property"],
                      env=env, stdout=open(self.log, "w"), stderr=subprocess.DEVNULL)
        # Listening once it reports a change of the root's own, made again until it does.
        def listening():
            run("xprop", "-root", "-f", "QUORVANT_WATCH", "8s", "-set", "QUORVANT_WATCH", "1")
            return "QUORVANT_WATCH" in open(self.log, errors="replace").read()

        wait_until(listening, "xev to watch the root")

    @staticmethod
    def whole(window):
        """The child of the root that holds `window`: the window manager's frame round it."""
        while True:
            tree = run("xwininfo", "-tree", "-id", window)
            root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
            if root is None or parent is None or parent.group(1) == root.group(1):
                return window
            window = parent.group(1)

    def events(self, frame_id):
        """The events of `frame_id`, in order: (kind, place or None)."""
        return [(kind, (int(x), int(y)) if x else None)
                for kind, window, x, y in self.EVENT.findall(open(self.log, errors="replace").read())
                if int(window, 16) == int(frame_id, 16)]

    def places(self, frame_id):
        """The places the window manager gave `frame_id` on the root until it was first hidden:
        the first where it put the window, each later one a move of a window already placed. The
        place the frame was made at comes before any placing (KWin makes its frames at 0, 0 and
        mutter at the client's place, mapped but not yet shown) and is no place of the window's."""
        made, seen = None, []
        for kind, where in self.events(frame_id):
            if kind == "CreateNotify":
                made = where
            elif where and where != made or (where and seen):
                if not seen or where != seen[-1]:
                    seen.append(where)
            elif kind == "UnmapNotify" and seen:
                break
        return seen


def check_first_mapping(checks, watch, frames):
    """Each window of `frames` ({name: its frame's id}) appeared where it stays: no move of the
    whole window by more than a pixel after the window manager first placed it."""
    for name, frame_id in frames.items():
        seen = watch.places(frame_id)
        # Within a pixel is no jump: KWin halves an odd title bar either way, as placement allows.
        stayed = bool(seen) and all(abs(x - seen[0][0]) <= 1 and abs(y - seen[0][1]) <= 1 for x, y in seen)
        checks.expect(stayed, f"{name!r} was first placed at {seen[0] if seen else '?'} and stayed there"
                              + (f" (then at {', '.join(map(str, seen[1:]))})" if len(seen) > 1 else ""))
        if not stayed:
            print(f"{name!r}: its whole window's events on the root: {watch.events(frame_id)}")


def message_before_row_12(player, submit, opened, close, scale=1):
    """Plays until a result message opens before row 12 (player.result_messages; `close` closes
    one after row 12): (the message as `opened` gives it, the row, its name)."""
    for message, name, row in result_messages(player, submit, opened, scale):
        if row < 12:
            return message, row, name
        close(message)
    fail("no result message opened before row 12 in four games")


def check_message(checks, controls, player, hoofd, main_node, area):
    """A result message: placed, owned, kept above and blocking; closed by its close box, after
    which Space presses the main window's "Geef een beoordeling" and scores the next row."""
    def opened(size):
        found = next((w for w in harness.windows() if caption(w) == "Quorvant" and tuple(geometry(w)[2:]) == size), None)
        return found if found and prop(found, "_NET_FRAME_EXTENTS") else None

    def submit(button):
        # Clicked, as a player does, so that it holds the focus when a message opens.
        harness.click(button, controls.scale, display=SCREEN_DISPLAY)

    message, row, name = message_before_row_12(player, submit, opened, lambda w: run("wmctrl", "-i", "-c", w),
                                               controls.scale)
    check_placed(checks, message, area, name, where_asked=frames_told())
    # Left to the desktop: KWin tells the message from the main window, whose caption it shares.
    print(f"{name}'s caption on the desktop: {prop(message, '_NET_WM_VISIBLE_NAME') or caption(message)}")
    # A click on the main window: KWin gives it the X focus while the message blocks it.
    accessible = harness.control(controls.app, "Quorvant", "dialog")
    check_modal(checks, controls, message, accessible, hoofd, name)
    before = [player.letter(k) for k in range(4)]
    harness.click(controls.named("XXXX", "push button", root=main_node), controls.scale, display=SCREEN_DISPLAY)
    sentinel(checks, controls, accessible)
    after = [player.letter(k) for k in range(4)]
    checks.expect(before == after and client("Quorvant", geometry(message)[2:]) is not None,
                  f"with {name} open a click on XXXX changes nothing (input row {''.join(before)}, "
                  f"then {''.join(after)})")
    # The last click before the close box on the main window, as the player's: KWin gives it the X
    # focus then (the others keep it on the message), and Qt passes it on to the message.
    harness.click(row_number(controls, "1"), controls.scale, display=SCREEN_DISPLAY)
    # The window manager has taken that click once the program has taken the sentinel after it.
    sentinel(checks, controls, accessible)
    focus = int(run("xdotool", "getwindowfocus").strip() or 0) == int(hoofd, 16)
    print(f"after a click on the main window the X focus is on {'it' if focus else 'the message'}")
    run("wmctrl", "-i", "-c", message)
    wait_until(lambda: message not in harness.windows(), f"{name} to close by its close box")
    keys_back(main_node, hoofd)
    key("space")
    scored = wait_until(lambda: player.score_of(row + 1), f"Space to score row {row + 1}", fatal=False)
    checks.expect(scored is not None,
                  f"after {name} is closed by its close box, Space reaches the main window: row {row + 1} "
                  f"{'scored ' + str(scored) if scored else 'not scored'}")


def stretched(states):
    return "FULLSCREEN" in states or "MAXIMIZED" in states


def wm_has_taken(window):
    """Waits until the window manager has handled every request sent for `window` before: it
    handles them in order, so once it shows one more it has acted on those. The sentinel is the
    state "above" or "sticky", whichever it takes first (xfwm4 puts no full-screen window above,
    KWin shows no sticky one), dropped again after."""
    sentinels = ("above", "sticky")
    for state in sentinels:
        run("wmctrl", "-i", "-r", window, "-b", f"add,{state}")
    shown = lambda: [s for s in sentinels if f"_NET_WM_STATE_{s.upper()}" in (prop(window, "_NET_WM_STATE") or "")]  # noqa: E731
    wait_until(shown, "the window manager to take the sentinel state 'above' or 'sticky'")
    for state in sentinels:
        run("wmctrl", "-i", "-r", window, "-b", f"remove,{state}")
    wait_until(lambda: not shown(), "the window manager to drop the sentinel states")


def check_stretch_refused(checks, controls, hoofd, app):
    """A full-screen and a maximise request: the main window keeps its size, state and place, and
    only the logo inside the client area is a picture the screen shows."""
    before = frame(hoofd)
    for state in ("fullscreen", "maximized_vert,maximized_horz"):
        run("wmctrl", "-i", "-r", hoofd, "-b", f"add,{state}")
        wm_has_taken(hoofd)
        wait_until(lambda: not stretched(prop(hoofd, "_NET_WM_STATE") or "") and frame(hoofd) == before,
                   f"the {state} request undone", fatal=False)
        states = prop(hoofd, "_NET_WM_STATE") or ""
        now = frame(hoofd)
        checks.expect(not stretched(states) and now == before,
                      f"after a {state} request the main window is {now[2]}x{now[3]} at {now[0]},{now[1]} "
                      f"(was {before[2]}x{before[3]} at {before[0]},{before[1]}; states: {states or 'none'})")
    pictures = [n for n in harness.find_all(app, role="image", showing=True)]
    boxes = [controls.box(n) for n in pictures]
    # Beyond the client area's designed right edge, wherever the window stands now.
    right_edge = geometry(hoofd)[0] + harness.scaled(MAIN_SIZE[0], controls.scale)
    outside = [b for b in boxes if b[0] >= right_edge]
    checks.expect(not outside, f"no picture shows beyond the main window's right edge ({len(pictures)} showing,"
                               f" {len(outside)} outside)")


def check_title_bars(checks, shot, windows, desk, reference=None):
    """Each title bar of `windows` ({name: (whole, client)}) as the screenshot shows it."""
    for name, (whole, client_box) in windows.items():
        icon, title, buttons = read_title_bar(shot, whole, client_box)
        checks.expect(len(buttons) == desk.buttons,
                      f"{name!r}: {len(buttons)} button(s) right of the title {buttons}; the desktop's frame "
                      f"for a fixed window has {desk.buttons}")
        checks.expect(icon == desk.icon, f"{name!r}: {'an' if icon else 'no'} icon in the title bar")
    if reference is not None:
        whole, client_box = windows["Elimineer..."]
        _, title, _ = read_title_bar(shot, whole, client_box)
        width = title_width(title)
        same = abs(width - reference) <= 2
        if desk.whole_notepad_title:
            checks.expect(same, f"the notepad's title is whole: its ink {width} px wide, as 'Elimineer...' "
                                f"on a wide window of the same desktop ({reference} px)")
        else:
            print(f"known, left to the desktop: the notepad's title ink is {width} px wide, 'Elimineer...' "
                  f"on a wide window {reference} px ({'whole' if same else 'cut'})")


def reference_title(shot_of, x_display):
    """The width of the ink of "Elimineer..." in a title bar of this desktop on a window wide
    enough for it (xmessage, an X11 program, framed like the notepad)."""
    env = dict(os.environ, DISPLAY=x_display)
    process = subprocess.Popen(["xmessage", "-title", "Elimineer...", "-geometry", "400x60+700+800", " "], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_until(lambda: next((w for w in harness.windows() if caption(w) == "Elimineer..."
                                          and geometry(w)[2] > 300), None), "the reference window")
        wait_until(lambda: prop(window, "_NET_FRAME_EXTENTS"), "the reference window's frame")
        whole, client_box = frame(window), geometry(window)
        def drawn_title():
            # Drawn once its buttons stand right of the title: a frame still being drawn (seen
            # under load) reads as one run of ink across the whole bar.
            _, title, buttons = read_title_bar(shot_of(), whole, client_box)
            return title if buttons else None

        title = harness.wait_steady(drawn_title, "the reference window's title drawn with its buttons")
        return title_width(title)
    finally:
        process.terminate()
        process.wait()


class KWinScripts:
    """KWin's scripting on the session bus: a script prints what KWin knows of its windows, one
    JSON line each, into the compositor's log, or asks it to act as another program may."""

    def __init__(self, desktop, log):
        self.desktop, self.log, self.count = desktop, log, 0

    def run(self, body):
        self.count += 1
        name = f"quorvant{self.count}"
        path = os.path.join(self.desktop.folder, name + ".js")
        with open(path, "w") as f:
            f.write(f'var mark = "{name} ";\n{body}\nprint(mark + "end");\n')
        send = ["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin"]
        loaded = run(*send, "/Scripting", "org.kde.kwin.Scripting.loadScript", f"string:{path}", f"string:{name}")
        number = re.search(r"int32 (\d+)", loaded)
        if number is None:
            fail(f"KWin did not load a script: {loaded!r}")
        run(*send, f"/{number.group(1)}", "org.kde.kwin.Script.run")
        # Its last line says it has run to its end, so the lines before it are all there.
        lines = wait_until(lambda: (found := [line for line in open(self.log, errors="replace") if f"{name} " in line
                                              and "js: " in line]) and found[-1].rstrip().endswith(f"{name} end")
                           and found, f"KWin's script {name} to run to its end")
        run(*send, "/Scripting", "org.kde.kwin.Scripting.unloadScript", f"string:{name}")
        return [json.loads(line.split(f"{name} ", 1)[1]) for line in lines[:-1]]

    def windows(self):
        """{caption + size: what KWin says of that window}; the whole window and the client area."""
        found = {}
        for w in self.run("""workspace.clientList().forEach(function (c) {
            var f = c.frameGeometry, b = c.bufferGeometry;
            print(mark + JSON.stringify({caption: c.caption, whole: [f.x, f.y, f.width, f.height],
                client: [b.x, b.y, b.width, b.height], fullScreen: c.fullScreen, maximizable: c.maximizable,
                minimizable: c.minimizable, stacking: c.stackingOrder, skipTaskbar: c.skipTaskbar}));
        });"""):
            found[(w["caption"], tuple(w["client"][2:]))] = w
        return found


def kwin_wayland_run(checks, desktop, compositor, exe):
    """The program natively on KWin's Wayland, with Breeze's server-side frames."""
    scripts = KWinScripts(desktop, compositor.log)
    game, app, main_node = harness.start_game(desktop, exe)
    # The window descriptions' sizes, as KWin reports them at scale 1.
    MAIN, NOTEPAD, INFO = MAIN_SIZE, NOTEPAD_SIZE, INFO_SIZE
    windows = wait_until(lambda: (w := scripts.windows()) and ("Quorvant", MAIN) in w and w,
                         "KWin to manage the main window")
    main = windows[("Quorvant", MAIN)]

    def click_node(node):
        # On Wayland the bus knows a control's place only within its window.
        harness.click(node, offset=main["client"][:2], display=SCREEN_DISPLAY)

    checks.expect(main["maximizable"] is False, f"KWin offers no maximise for the main window "
                                                f"(maximizable {main['maximizable']}, minimizable {main['minimizable']})")
    # Clicked, as a player does: the button keeps the focus for the key after the close box.
    click_node(harness.control(main_node, "Elimineer", "push button"))
    windows = wait_until(lambda: (w := scripts.windows()) and ("Elimineer...", NOTEPAD) in w and w,
                         "the notepad")
    notepad = windows[("Elimineer...", NOTEPAD)]
    # Left to the desktop: Qt cannot ask a Wayland compositor to keep a window off the task bar.
    print(f"the notepad {'skips' if notepad['skipTaskbar'] else 'has'} a task-bar entry of its own")
    notepad_shot = drawn_title_bars({"Elimineer...": (notepad["whole"], notepad["client"])})
    click_node(harness.control(main_node, "Info", "push button"))
    windows = wait_until(lambda: (w := scripts.windows()) and ("Informatie...", INFO) in w and w,
                         "the information window")
    for (name, _), w in windows.items():
        print(f"KWin placed {name!r}: whole window {w['whole']}, client area {w['client']}")
    info = windows[("Informatie...", INFO)]
    shot = drawn_title_bars({"Quorvant": (main["whole"], main["client"]),
                             "Informatie...": (info["whole"], info["client"])})
    if SHOTS:
        notepad_shot.save(os.path.join(SHOTS, "kwin-wayland-title-bars-notepad.png"))
        shot.save(os.path.join(SHOTS, "kwin-wayland-title-bars.png"))
    desk = DESKTOPS["kwin-wayland"]
    check_title_bars(checks, shot, {"Quorvant": (main["whole"], main["client"]),
                                    "Informatie...": (info["whole"], info["client"])}, desk)
    check_title_bars(checks, notepad_shot, {"Elimineer...": (notepad["whole"], notepad["client"])}, desk)
    _, title, _ = read_title_bar(notepad_shot, notepad["whole"], notepad["client"])
    print(f"known, left to the desktop: Breeze draws the notepad's title {title_width(title)} px wide in its 168 px")

    player = Player(app)
    before = [player.letter(k) for k in range(4)]
    click_node(harness.control(main_node, "XXXX", "push button"))
    sluiten = harness.control(harness.control(app, "Informatie..."), "Sluiten", "push button")
    checks.check(harness.sentinel_press(sluiten, offset=info["client"][:2], display=SCREEN_DISPLAY),
                 "the program did not show the information window's 'Sluiten' pressed and let go by the pointer:"
                 " what follows does not prove that the click before it changed nothing")
    windows = scripts.windows()
    info = windows.get(("Informatie...", INFO))
    main = windows[("Quorvant", MAIN)]
    checks.expect(info is not None and info["stacking"] > main["stacking"],
                  f"'Informatie...' stays above the main window after a click on it "
                  f"(stacking {info and info['stacking']} over {main['stacking']})")
    after = [player.letter(k) for k in range(4)]
    checks.expect(before == after, f"with 'Informatie...' open a click on XXXX changes nothing "
                                   f"({''.join(before)}, then {''.join(after)})")
    # Its close box, where the screenshot shows it: the last button of its title bar.
    _, _, buttons = read_title_bar(shot, info["whole"], info["client"])
    if buttons:
        strip = title_bar(shot, info["whole"], info["client"])
        harness.click((buttons[-1][0], strip[1], buttons[-1][1] - buttons[-1][0] + 1, strip[3]), display=SCREEN_DISPLAY)
    wait_until(lambda: ("Informatie...", INFO) not in scripts.windows(),
               "the information window to close by its close box")
    keys_back(main_node)
    key("space")
    reopened = wait_until(lambda: ("Informatie...", INFO) in scripts.windows(),
                          "Space to press Info again", fatal=False)
    checks.expect(bool(reopened), "after 'Informatie...' is closed by its close box, Space presses the main "
                                  f"window's focused Info: {'it opens again' if reopened else 'nothing'}")
    if reopened:
        harness.press(harness.control(harness.control(app, "Informatie..."), "Sluiten", "push button"))
        wait_until(lambda: ("Informatie...", INFO) not in scripts.windows(), "Informatie... to close")

    # A result message from rows played, closed by its close box: Space then scores the next row.
    def opened(message_size):
        # KWin names it "Quorvant <2>", as it shares the main window's caption (left to KWin).
        return next((w for (title, client_size), w in scripts.windows().items()
                     if title.startswith("Quorvant") and client_size == message_size), None)

    def close_box(message):
        shot_now = drawn_title_bars({"the message": (message["whole"], message["client"])})
        _, _, boxes = read_title_bar(shot_now, message["whole"], message["client"])
        strip = title_bar(shot_now, message["whole"], message["client"])
        if boxes:
            harness.click((boxes[-1][0], strip[1], boxes[-1][1] - boxes[-1][0] + 1, strip[3]), display=SCREEN_DISPLAY)

    message, row, name = message_before_row_12(player, click_node, opened, close_box)
    print(f"KWin placed {name} ({message['caption']!r}): whole window {message['whole']}, "
          f"client area {message['client']}")
    close_box(message)
    wait_until(lambda: opened(tuple(message["client"][2:])) is None, f"{name} to close by its close box")
    keys_back(main_node)
    key("space")
    scored = wait_until(lambda: player.score_of(row + 1), f"Space to score row {row + 1}", fatal=False)
    checks.expect(scored is not None, f"after {name} is closed by its close box, Space reaches the main window: "
                                      f"row {row + 1} {'scored ' + str(scored) if scored else 'not scored'}")

    # A full-screen request, as another program may make it through KWin.
    # KWin acts on it inside the script, which says what the window's state then is; the program's
    # undoing follows.
    taken = scripts.run("""workspace.clientList().forEach(function (c) {
        if (c.caption == "Quorvant" && c.bufferGeometry.width == 461) {
            c.fullScreen = true; print(mark + JSON.stringify({fullScreen: c.fullScreen})); } });""")
    print(f"KWin took the full-screen request: {taken}")
    wait_until(lambda: (w := scripts.windows().get(("Quorvant", MAIN))) and not w["fullScreen"]
               and w["whole"] == main["whole"], "the full-screen request undone", fatal=False)
    now = scripts.windows().get(("Quorvant", MAIN))
    checks.expect(now is not None and not now["fullScreen"] and now["whole"] == main["whole"],
                  f"after a full-screen request the main window is {now and now['whole']} "
                  f"(was {main['whole']}; full screen {now and now['fullScreen']})")
    desktop.check_running(game)


SHOTS = os.environ.get("QUORVANT_SHOTS")


def x11_run(checks, desktop, desk, exe, name):
    """The program on an X server with the desktop's window manager: the X11 desktops, and mutter's
    XWayland, where the program goes by itself."""
    watch = MappingWatch(desktop)
    game, app, main_node = harness.start_game(desktop, exe)
    hoofd = wait_until(lambda: client("Quorvant", MAIN_SIZE), "the main window", fatal=False)
    if hoofd is None and desk.wayland:
        fail(f"the main window is not on the compositor's XWayland ({os.environ['DISPLAY']}): the program runs "
             "as a Wayland program, where the compositor draws no frame and Qt draws its own")
    wait_until(lambda: hoofd and prop(hoofd, "_NET_FRAME_EXTENTS"), "the main window's frame")
    controls = Controls(app, hoofd, display=SCREEN_DISPLAY)
    area = work_area()
    told = frames_told()
    print(f"{name}: work area {area}; the window manager {'offers' if told else 'does not offer'} "
          "_NET_REQUEST_FRAME_EXTENTS")
    check_placed(checks, hoofd, area, "Quorvant", where_asked=told)
    check_fixed_size(checks, hoofd)

    harness.click(controls.named("Elimineer", "push button", root=main_node), controls.scale, display=SCREEN_DISPLAY)
    streep = wait_until(lambda: client("Elimineer...", NOTEPAD_SIZE), "the notepad after Elimineer")
    wait_until(lambda: prop(streep, "_NET_FRAME_EXTENTS"), "the notepad's frame")
    check_placed(checks, streep, area, "Elimineer...", corner=NOTEPAD_CORNER, where_asked=told)
    harness.click(controls.named("Info", "push button", root=main_node), controls.scale, display=SCREEN_DISPLAY)
    info = wait_until(lambda: client("Informatie...", INFO_SIZE), "the information window after Info")
    wait_until(lambda: prop(info, "_NET_FRAME_EXTENTS"), "the information window's frame")
    check_placed(checks, info, area, "Informatie...", where_asked=told)
    frames = {caption(w): MappingWatch.whole(w) for w in (hoofd, streep, info)}
    if desk.wayland:
        bars = {caption(w): (frame(w), geometry(w)) for w in (hoofd, streep, info)}
        shot = drawn_title_bars(bars)
        if SHOTS:
            shot.save(os.path.join(SHOTS, f"{name}-title-bars.png"))
        reference = reference_title(screenshot, os.environ["DISPLAY"]) if desk.whole_notepad_title else None
        check_title_bars(checks, shot, bars, desk, reference)
    # Shown since: every move that followed a first mapping has been made by now.
    check_first_mapping(checks, watch, frames)
    # Closed and shown again, each window stands where it stood.
    for caption_of, window, size, button in (("Informatie...", info, INFO_SIZE, "Info"),
                                             ("Elimineer...", streep, NOTEPAD_SIZE, "Elimineer")):
        first = frame(window)
        run("wmctrl", "-i", "-c", window)
        wait_until(lambda: client(caption_of) is None, f"{caption_of} to close")
        harness.click(controls.named(button, "push button", root=main_node), controls.scale, display=SCREEN_DISPLAY)
        again = wait_until(lambda: client(caption_of, size), f"{caption_of} again")
        wait_until(lambda: prop(again, "_NET_FRAME_EXTENTS"), f"{caption_of}'s frame again")
        # Once framed the program checks the place and moves the window only where it is not in place.
        wait_until(lambda: frame(again)[:2] == first[:2], f"{caption_of} back where it stood", fatal=False)
        checks.expect(frame(again)[:2] == first[:2], f"{caption_of!r} shown again at {frame(again)[:2]}, "
                                                     f"where it stood ({first[:2]})")
        run("wmctrl", "-i", "-c", again)
        wait_until(lambda: client(caption_of) is None, f"{caption_of} to close")

    check_message(checks, controls, Player(app), hoofd, main_node, area)
    check_stretch_refused(checks, controls, hoofd, app)
    desktop.check_running(game)


def check_platform_chosen(checks, desktop, exe, x_display):
    """A player's own QT_QPA_PLATFORM=wayland is obeyed where the game would go to XWayland by
    itself: its main window is a Wayland window (the protocol log has its title) and none on
    the compositor's XWayland. Beside the game already running, told from it by its process."""
    import pyatspi

    log = os.path.join(desktop.folder, "wayland-chosen.log")
    with open(log, "w") as out:
        game = desktop.start([exe], env={"QT_QPA_PLATFORM": "wayland", "WAYLAND_DEBUG": "client"}, stderr=out)

    def main_window():
        desktop.check_running(game)
        root = pyatspi.Registry.getDesktop(0)
        for app in (root.getChildAtIndex(i) for i in range(root.childCount)):
            if app is not None and app.name == "Quorvant" and app.get_process_id() == game.pid:
                return harness.find(app, name="Quorvant", role="frame", showing=True)
        return None

    wait_until(main_window, "the main window of the game started with QT_QPA_PLATFORM=wayland")
    titled = wait_until(lambda: any('set_title("Quorvant")' in line for line in open(log, errors="replace")),
                        "its title in its Wayland protocol log", fatal=False)
    on_x = run("xdotool", "search", "--all", "--pid", str(game.pid), "--name", "^Quorvant$").split()
    checks.expect(titled and not on_x, "with QT_QPA_PLATFORM=wayland the game runs as a Wayland program "
                                       f"({'its title in' if titled else 'no title in'} its protocol log, "
                                       f"{len(on_x)} window(s) of it on XWayland {x_display})")
    game.terminate()
    game.wait(timeout=harness.DEADLINE)


def main():
    global SCREEN_DISPLAY
    if len(sys.argv) != 3 or sys.argv[2] not in DESKTOPS:
        fail(__doc__ + f"DESKTOPS: {', '.join(DESKTOPS)}")
    exe, name = sys.argv[1], sys.argv[2]
    desk = DESKTOPS[name]
    missing = harness.missing_tools(*TOOLS, *desk.packages)
    if missing:
        harness.skip(f"{', '.join(missing)} not installed")
    started = time.monotonic()
    checks = harness.Findings()
    compositor = NestedCompositor(desk) if desk.wayland else X11Desktop(desk)
    with harness.Desktop(window_manager=compositor) as desktop:
        SCREEN_DISPLAY = desktop.display
        if name == "kwin-wayland":
            kwin_wayland_run(checks, desktop, compositor, exe)
        else:
            if desk.wayland:
                # The X tools read the program where it runs: on the compositor's XWayland.
                os.environ["DISPLAY"] = compositor.x_display
            x11_run(checks, desktop, desk, exe, name)
            if desk.wayland:
                check_platform_chosen(checks, desktop, exe, compositor.x_display)
    print(f"{name}: {time.monotonic() - started:.0f} s")
    checks.conclude(f"quorvant behaves on {name} as a desktop program should")


if __name__ == "__main__":
    main()
