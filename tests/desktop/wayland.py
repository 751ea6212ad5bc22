#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Runs the real quorvant natively on a Wayland compositor (weston, headless) and checks it
through the AT-SPI bus: the main window is there, "Geef een beoordeling" fills row 1, "Info"
opens "Informatie...". Weston's protocol log, read as any client can read it, shows what the
program asked of the compositor: its application id, and the information window's parent.
Usage: wayland.py QUORVANT"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bus  # noqa: E402
import wm  # noqa: E402
from scoring import still_possible  # noqa: E402

SOCKET = "wayland-quorvant"
APP_ID = "org.quorvant.Quorvant"


def toplevels(log):
    """{xdg_toplevel object: {"title": ..., "app_id": ..., "parent": ...}} from weston's protocol log."""
    found = {}
    for line in log.splitlines():
        m = re.search(r"rq (xdg_toplevel@\d+)\.(set_title|set_app_id|set_parent)\((.*)\)", line)
        if m:
            found.setdefault(m.group(1), {})[m.group(2)[4:]] = m.group(3).strip('"')
    return found


def main():
    if len(sys.argv) != 2:
        bus.fail(__doc__)
    exe = sys.argv[1]
    for program in ("weston", "weston-debug"):
        if shutil.which(program) is None:
            bus.skip(f"{program} is not installed (Debian package weston)")
    findings = wm.Checks()
    check = findings.expect

    with bus.Desktop(x11=False) as desktop, tempfile.TemporaryFile("w+") as protocol:
        env = dict(desktop.env, WAYLAND_DISPLAY=SOCKET)
        desktop.spawn("weston", ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--width=1280",
                                 "--height=1024", "--idle-time=0", "--debug"],
                      env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], SOCKET)
        bus.wait_until(lambda: os.path.exists(socket), "weston's socket")
        desktop.spawn("weston-debug", ["weston-debug", "proto"], env=env, stdout=protocol,
                      stderr=subprocess.DEVNULL)
        # As a Wayland session sets it: Qt then takes its Wayland platform, with no X server to fall back on.
        quorvant = desktop.start([exe], env={"WAYLAND_DISPLAY": SOCKET, "XDG_SESSION_TYPE": "wayland",
                                             "QT_QPA_PLATFORM": None})
        app = desktop.application("Quorvant", process=quorvant)

        def named(root, name, role=None):
            return bus.wait_until(lambda: bus.find(root, name=name, role=role, showing=True), f"{role} {name!r}")

        main_window = named(app, "Quorvant", "frame")
        check(True, "the main window 'Quorvant' is on the bus: " + bus.describe(main_window))

        # A row assessed through the action interface: its letters, its score, the next row's count.
        guess = "".join(bus.text_of(named(main_window, f"Invoer positie {k}")) for k in range(1, 5))
        bus.press(named(main_window, "Geef een beoordeling", "push button"))
        zwart = next(n for n in bus.walk(main_window) if n.description == "zwart, rij 1")
        wit = next(n for n in bus.walk(main_window) if n.description == "wit, rij 1")

        def row_scored():
            for node in (zwart, wit):
                node.clearCache()
            return zwart.name.strip() and wit.name.strip()

        bus.wait_until(row_scored, "row 1's score")
        letters = "".join(bus.text_of(named(main_window, f"Rij 1 positie {k}")) for k in range(1, 5))
        count = bus.text_of(named(main_window, "Aantal rij 2"))
        expected = still_possible(guess, int(zwart.name), int(wit.name))
        check(letters == guess, f"row 1 shows the guess: {letters!r} (input row {guess!r})")
        check(count == str(expected), f"row 1 scored zwart {zwart.name}, wit {wit.name}; count beside row 2 "
                                      f"{count!r}, by our own reckoning {expected}")

        # "Info" opens the information window, modally, over the main window.
        bus.press(named(main_window, "Info", "push button"))
        info = named(app, "Informatie...")
        check(True, "'Info' opens " + bus.describe(info))
        bus.press(named(info, "Sluiten", "push button"))
        bus.wait_until(lambda: bus.find(app, name="Informatie...", showing=True) is None,
                       "the information window to close")
        bus.pump(0.5)

        protocol.seek(0)
        windows = toplevels(protocol.read())
        by_title = {w.get("title"): (name, w) for name, w in windows.items()}
        main_toplevel, main_requests = by_title.get("Quorvant", (None, {}))
        _, info_requests = by_title.get("Informatie...", (None, {}))
        print(f"toplevels the program asked for: {windows}")
        check(main_requests.get("app_id") == APP_ID,
              f"the main window's application id {main_requests.get('app_id')!r}: the desktop file's name")
        check(main_toplevel is not None and info_requests.get("parent") == main_toplevel,
              f"the information window's parent is the main window ({info_requests.get('parent')!r},"
              f" main window {main_toplevel!r})")
        desktop.check_running(quorvant)

    findings.conclude("quorvant runs natively on Wayland")


if __name__ == "__main__":
    main()
