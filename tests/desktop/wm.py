#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Checks the real quorvant under a real window manager (openbox on a private X server):
placement of whole windows, one task-bar entry, modal windows owned by and kept above the main
window, an independent notepad, fixed sizes, and the close box ending the program.
Usage: wm.py QUORVANT

It reads the windows as a task bar and a pager do (xprop, xwininfo) and acts as the user does
(xdotool clicks, wmctrl close boxes). To bring up both result messages it plays whole games,
reading the board and pressing the buttons through the AT-SPI bus. Exit 77 only when openbox,
those tools or the bus packages are missing.
"""

import os
import random
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bus  # noqa: E402
from scoring import CODES, LETTERS, score  # noqa: E402

TOOLS = ("openbox", "xprop", "xwininfo", "xdotool", "wmctrl")
NOTEPAD_CORNER = (731, 102)

# Controls of the main window the test clicks, by their place in its client area (centre).
INFO = (320 + 24, 496 + 14)
ELIMINEER = (223 + 48, 496 + 14)
# A spot of the main window's client area with no control, and clear of centred dialogs.
LEEG = (20, 20)


fail = bus.fail
wait_until = bus.wait_until
# The two result messages, told apart from the main window (same caption) by their client size.
MESSAGES = {(241, 100): "GoedDlg", (385, 194): "UitdagingDlg"}


def run(*argv):
    return subprocess.run(argv, capture_output=True, text=True, check=False).stdout


def prop(window, name):
    """The value part of one property as xprop prints it, or None when the window lacks it."""
    out = run("xprop", *(["-root"] if window == "root" else ["-id", window]), name)
    if "not found" in out or "no such atom" in out or "=" not in out and ":" not in out:
        return None
    return out.split("=", 1)[1].strip() if "=" in out else out.split(":", 1)[1].strip()


def windows(name):
    """Window ids of a root list property (_NET_CLIENT_LIST, ..._STACKING), bottom to top."""
    value = prop("root", name) or ""
    return [hex(int(w, 16)) for w in re.findall(r"0x[0-9a-f]+", value)]


def caption(window):
    value = prop(window, "_NET_WM_NAME") or prop(window, "WM_NAME") or '""'
    return value.strip('"')


def client(caption_wanted, size=None):
    """The managed window with this caption (and client size), or None."""
    for w in windows("_NET_CLIENT_LIST"):
        if caption(w) == caption_wanted and (size is None or geometry(w)[2:] == size):
            return w
    return None


def geometry(window):
    """(x, y, width, height) of the client area on the screen."""
    info = run("xwininfo", "-id", window)
    field = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))  # noqa: E731
    return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")


def frame(window):
    """(left, top, width, height) of the whole window, frame included, from _NET_FRAME_EXTENTS."""
    extents = prop(window, "_NET_FRAME_EXTENTS")
    if extents is None:
        fail(f"{caption(window)!r} has no _NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(v) for v in extents.split(","))
    x, y, w, h = geometry(window)
    return x - left, y - top, w + left + right, h + top + bottom


def taskbar_entries():
    """What a task bar lists: managed windows that neither skip it nor have an owner."""
    entries = []
    for w in windows("_NET_CLIENT_LIST"):
        skips = "_NET_WM_STATE_SKIP_TASKBAR" in (prop(w, "_NET_WM_STATE") or "")
        if not skips and prop(w, "WM_TRANSIENT_FOR") is None:
            entries.append(caption(w))
    return entries


def click(window, point):
    """A left click at a point of the window's client area, as the user makes it."""
    run("xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1")


def above(upper, lower):
    order = windows("_NET_CLIENT_LIST_STACKING")
    return upper in order and lower in order and order.index(upper) > order.index(lower)


class Checks(bus.Findings):
    """Findings that also say what was seen when it was as expected, for the log."""

    def expect(self, ok, what):
        if ok:
            print("seen: " + what)
        self.check(ok, what)


def check_centred(checks, window, work_centre, label=None):
    """The whole window's centre within 2 px of the work area's centre, and placed before it
    mapped (the position the program asked for is where the client area stands: no jump)."""
    name = label or caption(window)
    left, top, width, height = frame(window)
    cx, cy = left + width / 2, top + height / 2
    off = max(abs(cx - work_centre[0]), abs(cy - work_centre[1]))
    checks.expect(off <= 2, f"{name!r}: whole window {width}x{height} at {left},{top}, centre "
                            f"{cx:g},{cy:g}, work-area centre {work_centre[0]:g},{work_centre[1]:g} (off {off:g} px)")
    asked = re.search(r"user specified location: (-?\d+), (-?\d+)", run("xprop", "-id", window, "WM_NORMAL_HINTS"))
    x, y, _, _ = geometry(window)
    checks.expect(asked is not None and (int(asked.group(1)), int(asked.group(2))) == (x, y),
                  f"{name!r}: mapped where it was asked to be ({asked and asked.group(0)}; client {x},{y})")


def check_fixed_size(checks, window, label=None):
    name = label or caption(window)
    hints = run("xprop", "-id", window, "WM_NORMAL_HINTS")
    low = re.search(r"minimum size: (\d+) by (\d+)", hints)
    high = re.search(r"maximum size: (\d+) by (\d+)", hints)
    size = geometry(window)[2:]
    checks.expect(low is not None and high is not None and low.groups() == high.groups() ==
                  tuple(str(v) for v in size),
                  f"{name!r} cannot be resized: min {low and low.groups()} max {high and high.groups()}"
                  f" size {size}")


def check_modal(checks, dialog, main, label=None):
    name = label or caption(dialog)
    owner = prop(dialog, "WM_TRANSIENT_FOR") or ""
    checks.expect(main in [hex(int(w, 16)) for w in re.findall(r"0x[0-9a-f]+", owner)],
                  f"{name!r} is transient for the main window ({owner})")
    checks.expect("_NET_WM_STATE_MODAL" in (prop(dialog, "_NET_WM_STATE") or ""),
                  f"{name!r} is modal to the window manager")
    click(main, LEEG)
    time.sleep(0.3)
    checks.expect(above(dialog, main), f"{name!r} stays above the main window after a click on it")


class Player:
    """Plays through the AT-SPI bus: steps the input row to a guess, presses "Geef een
    beoordeling", reads the row's score, and keeps the codes that still fit."""

    def __init__(self, app):
        self.app = app
        nodes = list(bus.walk(app))
        by_name = {n.name: n for n in nodes if n.name}
        by_description = {n.description: n for n in nodes if n.description}
        self.cells = [by_name[f"Invoer positie {k}"] for k in range(1, 5)]
        self.up = [by_name[f"Letter {k} omhoog"] for k in range(1, 5)]
        self.down = [by_name[f"Letter {k} omlaag"] for k in range(1, 5)]
        self.geef = by_name["Geef een beoordeling"]
        self.nieuw = by_name["Nieuw"]
        self.scores = {r: (by_description[f"zwart, rij {r}"], by_description[f"wit, rij {r}"])
                       for r in range(1, 13)}

    def letter(self, k):
        self.cells[k].clearCache()
        return bus.text_of(self.cells[k])

    def enter(self, guess):
        for k, target in enumerate(guess):
            while (now := self.letter(k)) != target:
                steps = (LETTERS.index(target) - LETTERS.index(now)) % 12
                bus.press(self.up[k] if steps <= 6 else self.down[k])
                # Qt presses a button some time after the action: one step at a time.
                bus.wait_until(lambda: self.letter(k) != now, f"input position {k + 1} to step")

    def score_of(self, row):
        digits = []
        for node in self.scores[row]:
            node.clearCache()
            digits.append(node.name.strip())
        return tuple(int(d) for d in digits) if all(digits) else None

    def new_game(self):
        bus.press(self.nieuw)
        bus.wait_until(lambda: self.score_of(1) is None, "an empty board after Nieuw")


def separating_guess(possible):
    """A code that is none of the few `possible` ones and scores each of them differently: after
    it exactly one is left and the guess was wrong, which is when the challenge opens."""
    if not 2 <= len(possible) <= 8:
        return None
    return next((g for g in CODES if g not in possible and len({score(g, c) for c in possible}) == len(possible)),
                None)


def play_for_messages(checks, player, hoofd, work_centre):
    """Plays games until each result message has opened; checks each one on its first showing."""
    seen = set()
    pick = random.Random(2005)  # a consistent guess at random narrows faster than the first in order
    for game in range(4):
        if game:
            player.new_game()
        possible = CODES
        for row in range(1, 13):
            guess = (row < 12 and (385, 194) not in seen and separating_guess(possible)) or pick.choice(possible)
            player.enter(guess)
            bus.press(player.geef)
            result = bus.wait_until(lambda: player.score_of(row), f"the score of row {row}")
            possible = [c for c in possible if score(guess, c) == result]
            if result == (4, 0):
                expected = (241, 100)
            elif len(possible) == 1 and row < 12:
                expected = (385, 194)
            else:
                continue
            message = wait_until(lambda: client("Quorvant", expected), f"{MESSAGES[expected]} after row {row}")
            wait_until(lambda: prop(message, "_NET_FRAME_EXTENTS"), "the message's frame")
            if expected not in seen:
                seen.add(expected)
                print(f"{MESSAGES[expected]} opened after row {row} of game {game + 1} (guess {guess})")
                check_centred(checks, message, work_centre, MESSAGES[expected])
                check_fixed_size(checks, message, MESSAGES[expected])
                check_modal(checks, message, hoofd, MESSAGES[expected])
            run("wmctrl", "-i", "-c", message)
            wait_until(lambda: client("Quorvant", expected) is None, f"{MESSAGES[expected]} to close")
            if result == (4, 0):
                break
        if len(seen) == len(MESSAGES):
            return
    fail(f"only {sorted(MESSAGES[s] for s in seen)} opened in four games")


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    exe = sys.argv[1]
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        bus.skip(f"{', '.join(missing)} not installed")
    with bus.Desktop() as desktop:
        desktop.spawn("openbox", ["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: prop("root", "_NET_SUPPORTING_WM_CHECK") and prop("root", "_NET_WORKAREA"),
                   "openbox to manage the screen")
        game = desktop.start([exe])
        checks = Checks()
        work = [int(v) for v in prop("root", "_NET_WORKAREA").split(",")[:4]]
        work_centre = (work[0] + work[2] / 2, work[1] + work[3] / 2)
        print(f"work area {work[2]}x{work[3]} at {work[0]},{work[1]}")

        hoofd = wait_until(lambda: client("Quorvant", (461, 556)), "the main window")
        wait_until(lambda: prop(hoofd, "_NET_FRAME_EXTENTS"), "the main window's frame")
        check_centred(checks, hoofd, work_centre)
        check_fixed_size(checks, hoofd)
        # The notepad: its designed outer corner, no task-bar entry, independent of the main window.
        click(hoofd, ELIMINEER)
        streep = wait_until(lambda: client("Elimineer..."), "the notepad after Elimineer")
        wait_until(lambda: prop(streep, "_NET_FRAME_EXTENTS"), "the notepad's frame")
        corner = frame(streep)[:2]
        checks.expect(corner == NOTEPAD_CORNER, f"'Elimineer...': outer corner at {corner[0]},{corner[1]}")
        check_fixed_size(checks, streep)
        checks.expect(prop(streep, "WM_TRANSIENT_FOR") is None, "'Elimineer...' has no owner window")
        click(hoofd, LEEG)
        wait_until(lambda: above(hoofd, streep), "the main window above the notepad after a click on it", 5)
        checks.expect(True, "'Elimineer...' goes behind the main window when the main window is clicked")
        click(hoofd, ELIMINEER)
        wait_until(lambda: above(streep, hoofd), "the notepad in front again after Elimineer", 5)
        checks.expect(True, "'Elimineer' brings the notepad to the front again")

        # The information window: centred, owned, modal, above; still one task-bar entry.
        click(hoofd, INFO)
        info = wait_until(lambda: client("Informatie..."), "the information window after Info")
        wait_until(lambda: prop(info, "_NET_FRAME_EXTENTS"), "the information window's frame")
        check_centred(checks, info, work_centre)
        check_fixed_size(checks, info)
        entries = taskbar_entries()
        listed = [caption(w) for w in windows("_NET_CLIENT_LIST")]
        checks.expect(entries == ["Quorvant"], f"task bar entries {entries} for managed windows {listed}")
        check_modal(checks, info, hoofd)

        # Close boxes: a modal window's ends its loop; the notepad's only hides it.
        run("wmctrl", "-i", "-c", info)
        wait_until(lambda: client("Informatie...") is None, "the information window to close by its close box")
        run("wmctrl", "-i", "-c", streep)
        wait_until(lambda: client("Elimineer...") is None, "the notepad to close by its close box")

        # While a modal window is open the main window takes no input: Elimineer brings up nothing.
        click(hoofd, INFO)
        info = wait_until(lambda: client("Informatie..."), "the information window again")
        click(hoofd, ELIMINEER)
        time.sleep(1.0)
        checks.expect(client("Elimineer...") is None, "a click on Elimineer does nothing while Info is open")
        run("wmctrl", "-i", "-c", info)
        wait_until(lambda: client("Informatie...") is None, "the information window to close again")
        click(hoofd, ELIMINEER)
        streep = wait_until(lambda: client("Elimineer..."), "the notepad after Elimineer, Info closed")
        wait_until(lambda: prop(streep, "_NET_FRAME_EXTENTS"), "the notepad's frame again")
        checks.expect(frame(streep)[:2] == NOTEPAD_CORNER, "'Elimineer...' reopens where it was")
        checks.expect(taskbar_entries() == ["Quorvant"], "a reopened notepad still has no task-bar entry")

        # Both result messages, from games played to the end.
        play_for_messages(checks, Player(desktop.application("Quorvant", process=game)), hoofd, work_centre)

        # The main window's close box ends the program while the notepad is open.
        checks.expect(client("Elimineer...") is not None, "the notepad is open before the main window closes")
        run("wmctrl", "-i", "-c", hoofd)
        try:
            code = game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = None
        checks.expect(code == 0, f"the main window's close box ends the program (exit code {code})")
        checks.expect(client("Elimineer...") is None, "the notepad goes with it")

        checks.conclude("quorvant behaves under openbox as a desktop program should")


if __name__ == "__main__":
    main()
