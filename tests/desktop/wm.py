#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Checks the real quorvant under a real window manager (openbox on a private X server):
placement of whole windows on the work area and on the screen, one task-bar entry, modal windows
owned by and kept above the main window and blocking the notepad too, an independent notepad,
fixed sizes, no false default button, and the close box ending the program.
Usage: wm.py QUORVANT [DESKTOP]   (DESKTOP: one of the names in DESKTOPS; "panel" when left out)

It reads the windows as a task bar and a pager do (xprop, xwininfo), the controls' places from
the program itself over the AT-SPI bus, what is drawn from screenshots (ImageMagick's import),
and acts as the user does (xdotool clicks and keys, wmctrl close boxes). To bring up both result
messages it plays whole games, reading the board and pressing the buttons through the bus.
Exit 77 only when openbox, those tools or the bus packages are missing.
"""

import collections
import subprocess
import sys

import harness
from desktopchecks import (INFO_SIZE, MAIN_SIZE, MESSAGES, NOTEPAD_CORNER, NOTEPAD_SIZE, Controls, check_fixed_size,
                           check_modal, check_placed, row_number, sentinel)
from harness import (above, caption, client, fail, frame, geometry, prop, run, scaled, taskbar_entries, wait_until,
                     windows, work_area)
from player import Player, result_messages

TOOLS = ("openbox", "xprop", "xwininfo", "xdotool", "wmctrl", "import")

# The desktops the test is run on: scale factor, screen size, a panel (openbox's margin) at the
# bottom of the screen, and whether the whole round of checks or only the placements run there.
Desktop = collections.namedtuple("Desktop", "scale screen panel everything messages")
DESKTOPS = {
    "panel": Desktop(1, (1280, 1024), 120, everything=True, messages=True),
    "scaled": Desktop(1.5, (1280, 1024), 120, everything=False, messages=True),
    "scale-2": Desktop(2, (1280, 1024), 0, everything=False, messages=False),
    "small": Desktop(1, (800, 600), 0, everything=False, messages=False),
}

def check_no_false_default(checks, controls, state, windows_and_default):
    """In `state`, for each (accessible window, its X window, the button named as its default, or
    None), a button is drawn with the default frame exactly when it is that window's named default;
    the parts of a window that others cover are left out. The screen is read until it shows that,
    as the repaint of what the program has reported may come after the report. Returns the
    screenshot."""
    stacking = windows("_NET_CLIENT_LIST_STACKING")

    def read():
        shot = harness.Screenshot()
        seen = []
        for window, x_window, default in windows_and_default:
            hidden = [frame(w) for w in stacking[stacking.index(x_window) + 1:]]
            framed = {}
            for node in harness.find_all(window, role="push button", showing=True):
                black = sum(1 for p in shot.ring(controls.box(node), hidden) if p == (0, 0, 0))
                if black:
                    framed[node.name] = black
            seen.append((window, default, framed, set(framed) == ({default} if default else set())))
        return shot, seen

    last = [None]

    def as_named():
        last[0] = read()
        return all(ok for *_, ok in last[0][1])

    wait_until(as_named, f"{state}: only the named default buttons drawn as defaults", fatal=False)
    shot, seen = last[0]
    for window, default, framed, ok in seen:
        checks.expect(ok, f"{state}: in {window.name!r} the buttons drawn with a default frame are "
                          f"{framed or 'none'} (black pixels round each){'' if default else ', as none is named'}")
    return shot


def check_default_frames(checks, controls, main, hoofd, notepad_id):
    """No button of the main window or the notepad looks like a default where Enter would not
    press it: after a click on an edit box, a count, a label or a picture, nor while another
    window is active; the notepad's named default does, while Enter would press it."""
    notepad = controls.named("Elimineer...", root=controls.app)
    sluiten = controls.named("Sluiten", "push button", root=main)
    both = [(main, hoofd, None), (notepad, notepad_id, None)]
    cell = controls.named("Rij 1 positie 1", "text")
    count = controls.named("Aantal rij 1", "text")
    herstel = controls.named("Herstel", "push button", root=notepad)
    # Each click, and what the program reports once it has taken it: the screenshot comes after
    # that. A click on a label or the logo of the active window changes nothing it reports.
    steps = [
        ("after a click on a board cell", cell, both, lambda: harness.has_state(cell, "focused")),
        ("after a click on a count", count, both, lambda: harness.has_state(count, "focused")),
        ("after a click on a row number", row_number(controls, "7"), both, None),
        # The logo, not its store beyond the client area's right edge, which bears the same name.
        ("after a click on the logo", min(harness.find_all(main, name="Logo"), key=lambda n: controls.box(n)[0]), both,
         None),
        # The notepad active with the focus on its own default "Sluiten": that one is framed.
        ("the notepad active", controls.named("Elimineer", "push button", root=main),
         [(main, hoofd, None), (notepad, notepad_id, "Sluiten")], lambda: harness.has_state(notepad, "active")),
        # Its "Herstel" focused: Enter would press that one, so "Sluiten" is not framed either.
        ("the notepad's Herstel focused", herstel, both, lambda: harness.has_state(herstel, "focused")),
        ("the main window active again", row_number(controls, "1"), both, lambda: harness.has_state(main, "active")),
    ]
    for state, node, expected, taken in steps:
        harness.click(node, controls.scale)
        if taken is not None:
            wait_until(taken, f"the program to show the click {state}")
        shot = check_no_false_default(checks, controls, state, expected)
        black = sum(1 for p in shot.ring(controls.box(sluiten)) if p == (0, 0, 0))
        print(f"{state}: the main window's 'Sluiten' has {black} black pixels round it")


def check_notepad_blocked(checks, controls, main, notepad_id):
    """While a modal window is open, clicks and keys given to the notepad change nothing: the
    letters stay where they are and the notepad stays open."""
    app = controls.app
    notepad = controls.named("Elimineer...", root=app)

    def letters():
        places = {}
        for node in harness.walk(notepad):
            if node.getRoleName() == "label" and node.description.count(", rij ") == 1:
                places[node.description] = harness.fresh(node).name
        return places

    # Beside the main window and the information window, so that every click reaches the notepad.
    area = work_area()
    width = frame(notepad_id)[2]
    run("wmctrl", "-i", "-r", notepad_id, "-e", f"0,{area[0] + area[2] - width},{area[1]},-1,-1")
    wait_until(lambda: frame(notepad_id)[0] >= area[0] + area[2] - width - 2,
               lambda: f"the notepad moved aside (it stands at {frame(notepad_id)})")
    harness.press(controls.named("A naar In", "push button", root=notepad))
    wait_until(lambda: letters().get("In, rij A") == "A", "A in the notepad's In column")
    before = letters()
    harness.click(controls.named("Info", "push button", root=main), controls.scale)
    info = wait_until(lambda: client("Informatie..."), "the information window over the notepad")
    modal = controls.named("Informatie...", root=app)
    help_text = harness.find(modal, role="text")
    inputs = [
        ("a click on the middle B", lambda: harness.click(controls.named("B", "label", root=notepad), controls.scale)),
        ("a click on C naar Uit", lambda: harness.click(controls.named("C naar Uit", "push button", root=notepad), controls.scale)),
        ("a click on A naar In", lambda: harness.click(controls.named("A naar In", "push button", root=notepad), controls.scale)),
        ("a click on Herstel", lambda: harness.click(controls.named("Herstel", "push button", root=notepad), controls.scale)),
        # Keys as the player types them after a click on the notepad: an unblocked notepad would
        # take them, Tab Tab from its "Sluiten" to its first In button and Space pressing it. The
        # modal window takes them instead: from its help text, Tab Tab comes back there, and the
        # Space goes into the text.
        ("Tab, Tab and Space after a click on the notepad",
         lambda: (harness.click(help_text, controls.scale), harness.click(controls.named("D", "label", root=notepad), controls.scale),
                  run("xdotool", "key", "--delay", "100", "Tab", "Tab", "space"))),
    ]
    for what, act in inputs:
        act()
        sentinel(checks, controls, modal)
        now = letters()
        changed = {k: (before[k], now.get(k)) for k in before if now.get(k) != before[k]}
        checks.expect(not changed and client("Elimineer...") is not None and client("Informatie...") == info,
                      f"with 'Informatie...' open, {what} changes nothing in the notepad "
                      f"(changed: {changed or 'nothing'}; notepad open: {client('Elimineer...') is not None})")
    run("wmctrl", "-i", "-c", info)
    wait_until(lambda: client("Informatie...") is None, "the information window to close")
    harness.press(controls.named("Herstel", "push button", root=notepad))


def play_for_messages(checks, controls, hoofd, area, everything):
    """Plays games until each result message has opened; checks each one on its first showing."""
    seen = set()

    def opened(size):
        return client("Quorvant", size)

    for message, name, row in result_messages(Player(controls.app), harness.press, opened, controls.scale):
        wait_until(lambda: prop(message, "_NET_FRAME_EXTENTS"), "the message's frame")
        size = geometry(message)[2:]
        if name not in seen:
            seen.add(name)
            print(f"{name} opened after row {row}")
            check_placed(checks, message, area, name)
            if everything:
                check_fixed_size(checks, message, name)
                check_modal(checks, controls, message, controls.named("Quorvant", "dialog"), hoofd, name)
        run("wmctrl", "-i", "-c", message)
        wait_until(lambda: client("Quorvant", size) is None, f"{name} to close")
        if len(seen) == len(MESSAGES):
            return
    fail(f"only {sorted(seen)} opened in four games")


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] not in DESKTOPS):
        fail(__doc__ + f"DESKTOPS: {', '.join(DESKTOPS)}")
    exe = sys.argv[1]
    desk = DESKTOPS[sys.argv[2] if len(sys.argv) == 3 else "panel"]
    missing = harness.missing_tools(*TOOLS)
    if missing:
        harness.skip(f"{', '.join(missing)} not installed")
    s = desk.scale
    with harness.Desktop(screen="x".join(map(str, desk.screen)), window_manager=harness.Openbox(desk.panel)) as desktop:
        game = desktop.start([exe], env={"QT_SCALE_FACTOR": str(s)})
        checks = harness.Findings()
        area = work_area()
        print(f"screen {desk.screen[0]}x{desk.screen[1]} at scale {s}: work area {area[2]}x{area[3]} at "
              f"{area[0]},{area[1]}")

        hoofd = wait_until(lambda: client("Quorvant", tuple(scaled(v, s) for v in MAIN_SIZE)), "the main window")
        wait_until(lambda: prop(hoofd, "_NET_FRAME_EXTENTS"), "the main window's frame")
        controls = Controls(desktop.application("Quorvant", process=game), hoofd)
        main_window = controls.named("Quorvant", "frame")
        check_placed(checks, hoofd, area, "Quorvant")
        check_fixed_size(checks, hoofd)

        # The notepad: its designed outer corner, moved in where the screen is too small for it.
        harness.click(controls.named("Elimineer", "push button", root=main_window), controls.scale)
        streep = wait_until(lambda: client("Elimineer...", tuple(scaled(v, s) for v in NOTEPAD_SIZE)),
                            "the notepad after Elimineer")
        wait_until(lambda: prop(streep, "_NET_FRAME_EXTENTS"), "the notepad's frame")
        corner = tuple(scaled(v, s) for v in NOTEPAD_CORNER)
        check_placed(checks, streep, area, "Elimineer...", corner=corner)
        print(f"the notepad's whole window (left, top, width, height): {frame(streep)}")

        # The information window, centred on the work area.
        harness.click(controls.named("Info", "push button", root=main_window), controls.scale)
        info = wait_until(lambda: client("Informatie...", tuple(scaled(v, s) for v in INFO_SIZE)),
                          "the information window after Info")
        wait_until(lambda: prop(info, "_NET_FRAME_EXTENTS"), "the information window's frame")
        check_placed(checks, info, area, "Informatie...")
        if not desk.everything:
            run("wmctrl", "-i", "-c", info)
            wait_until(lambda: client("Informatie...") is None, "the information window to close")
            if desk.messages:
                play_for_messages(checks, controls, hoofd, area, everything=False)
            checks.conclude(f"quorvant places its windows on the work area at scale {s} on a "
                            f"{desk.screen[0]}x{desk.screen[1]} screen")
            return

        check_fixed_size(checks, info)
        entries = taskbar_entries()
        listed = [caption(w) for w in windows("_NET_CLIENT_LIST")]
        checks.expect(entries == ["Quorvant"], f"task bar entries {entries} for managed windows {listed}")
        check_modal(checks, controls, info, controls.named("Informatie...", root=controls.app), hoofd)
        check_no_false_default(checks, controls, "'Informatie...' active",
                               [(main_window, hoofd, None),
                                (controls.named("Elimineer...", root=controls.app), streep, None),
                                (controls.named("Informatie...", root=controls.app), info, "Sluiten")])

        # Close boxes: a modal window's ends its loop; the notepad's only hides it.
        run("wmctrl", "-i", "-c", info)
        wait_until(lambda: client("Informatie...") is None, "the information window to close by its close box")
        check_fixed_size(checks, streep)
        checks.expect(prop(streep, "WM_TRANSIENT_FOR") is None, "'Elimineer...' has no owner window")
        harness.click(row_number(controls, "1"), controls.scale)
        wait_until(lambda: above(hoofd, streep), "the main window above the notepad after a click on it", 5)
        checks.expect(True, "'Elimineer...' goes behind the main window when the main window is clicked")
        harness.click(controls.named("Elimineer", "push button", root=main_window), controls.scale)
        wait_until(lambda: above(streep, hoofd), "the notepad in front again after Elimineer", 5)
        checks.expect(True, "'Elimineer' brings the notepad to the front again")
        run("wmctrl", "-i", "-c", streep)
        wait_until(lambda: client("Elimineer...") is None, "the notepad to close by its close box")

        # While a modal window is open the main window takes no input: Elimineer brings up nothing.
        harness.click(controls.named("Info", "push button", root=main_window), controls.scale)
        info = wait_until(lambda: client("Informatie..."), "the information window again")
        harness.click(controls.named("Elimineer", "push button", root=main_window), controls.scale)
        sentinel(checks, controls, controls.named("Informatie...", root=controls.app))
        shown = harness.find(harness.fresh(controls.app), name="Elimineer...", showing=True) is not None
        checks.expect(not shown and client("Elimineer...") is None,
                      f"a click on Elimineer does nothing while Info is open (the notepad shown: {shown})")
        run("wmctrl", "-i", "-c", info)
        wait_until(lambda: client("Informatie...") is None, "the information window to close again")
        harness.click(controls.named("Elimineer", "push button", root=main_window), controls.scale)
        streep = wait_until(lambda: client("Elimineer..."), "the notepad after Elimineer, Info closed")
        wait_until(lambda: prop(streep, "_NET_FRAME_EXTENTS"), "the notepad's frame again")
        checks.expect(frame(streep)[:2] == corner, "'Elimineer...' reopens where it was")
        checks.expect(taskbar_entries() == ["Quorvant"], "a reopened notepad still has no task-bar entry")

        # Nor does the notepad, which has no owner.
        check_notepad_blocked(checks, controls, main_window, streep)
        # Only a named default is drawn as one, and only while Enter would press it.
        check_default_frames(checks, controls, main_window, hoofd, streep)

        # Both result messages, from games played to the end.
        play_for_messages(checks, controls, hoofd, area, everything=True)

        # The main window's close box ends the program while the notepad is open.
        checks.expect(client("Elimineer...") is not None, "the notepad is open before the main window closes")
        run("wmctrl", "-i", "-c", hoofd)
        try:
            code = game.wait(timeout=harness.DEADLINE)
        except subprocess.TimeoutExpired:
            code = None
        checks.expect(code == 0, f"the main window's close box ends the program (exit code {code})")
        checks.expect(client("Elimineer...") is None, "the notepad goes with it")

        checks.conclude("quorvant behaves under openbox as a desktop program should")


if __name__ == "__main__":
    main()
