#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Plays a whole game of the real quorvant on a private X server and writes a screenshot of its
main window: twelve rows, varied scores, the code revealed. It clicks with the X pointer where
the accessibility bus says each control stands, so it keeps no copy of the window's layout.
Usage: screenshot.py QUORVANT OUTPUT.png"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
import bus  # noqa: E402
import game  # noqa: E402


def main():
    if len(sys.argv) != 3:
        bus.fail(__doc__)
    exe, out = sys.argv[1], os.path.abspath(sys.argv[2])
    with bus.Desktop() as desktop:
        import pyatspi

        quorvant, app, window = game.start(desktop, exe)

        def control(name, role):
            return game.control(window, name, role)

        def text(name):
            node = control(name, "text")
            node.clearCache()
            return (bus.text_of(node) or "").strip()

        def click(name):
            box = control(name, "push button").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                            str(box.y + box.height // 2), "click", "1"], env=desktop.env, check=True)

        def close_messages():
            # A result message opens (modal) once the row and its count are shown.
            bus.pump(0.3)
            for message in bus.find_all(app, role="dialog", showing=True):
                bus.press(bus.find(message, name="Sluiten", role="push button"))
                bus.wait_until(lambda: not bus.find_all(app, role="dialog", showing=True), "the message to close")

        # Twelve rows: the guess is stepped between rows, so the board shows varied scores.
        for row in range(1, 13):
            click("Geef een beoordeling")
            bus.wait_until(lambda: text(f"Rij {row} positie 4"), f"row {row}'s letters")
            if row < 12:
                bus.wait_until(lambda: text(f"Aantal rij {row + 1}"), f"the count beside row {row + 1}")
            close_messages()
            click("Letter 1 omhoog")
            click("Letter 3 omlaag")
            if row % 3 == 0:
                click("ABCD")
            if row % 4 == 0:
                click("EFGH")
        bus.wait_until(lambda: text("Code positie 4"), "the revealed code")
        desktop.check_running(quorvant)
        # The pointer off the window, so no button is drawn hovered.
        subprocess.run(["xdotool", "mousemove", "--sync", "0", "0"], env=desktop.env, check=True)
        bus.pump(0.3)
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvant$"], env=desktop.env,
                             capture_output=True, text=True, check=True).stdout.split()
        if len(ids) != 1:
            bus.fail(f"{len(ids)} windows named Quorvant are on screen, not only the main window")
        subprocess.run(["import", "-window", ids[0], out], env=desktop.env, check=True)
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
