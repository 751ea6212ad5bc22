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

import harness


def main():
    if len(sys.argv) != 3:
        harness.fail(__doc__)
    exe, out = sys.argv[1], os.path.abspath(sys.argv[2])
    with harness.Desktop() as desktop:
        quorvant, app, window = harness.start_game(desktop, exe)

        def text(name):
            return (harness.text_of(harness.fresh(harness.control(window, name, "text"))) or "").strip()

        def click(name):
            harness.click(harness.control(window, name, "push button"))

        # Twelve rows: the guess is stepped between rows, so the board shows varied scores.
        for row in range(1, 13):
            click("Geef een beoordeling")
            harness.wait_until(lambda: text(f"Rij {row} positie 4"), f"row {row}'s letters")
            if row < 12:
                harness.wait_until(lambda: text(f"Aantal rij {row + 1}"), f"the count beside row {row + 1}")
            # A result message opens (modal) once the row and its count are shown.
            harness.close_result_message(app, row)
            click("Letter 1 omhoog")
            click("Letter 3 omlaag")
            if row % 3 == 0:
                click("ABCD")
            if row % 4 == 0:
                click("EFGH")
        harness.wait_until(lambda: text("Code positie 4"), "the revealed code")
        desktop.check_running(quorvant)
        # The pointer off the window, so no button is drawn hovered.
        subprocess.run(["xdotool", "mousemove", "--sync", "0", "0"], env=desktop.env, check=True)
        harness.pump(0.3)
        ids = harness.visible_windows("Quorvant")
        if len(ids) != 1:
            harness.fail(f"{len(ids)} windows named Quorvant are on screen, not only the main window")
        subprocess.run(["import", "-window", ids[0], out], env=desktop.env, check=True)
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
