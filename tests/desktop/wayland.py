#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Runs the real quorvant natively on a Wayland compositor (weston, headless) and checks it
through the AT-SPI bus: the main window is there, "Geef een beoordeling" fills row 1, "Info"
opens "Informatie...". Weston's protocol log, read as any client can read it, shows what the
program asked of the compositor: its application id, and the information window's parent.
Usage: wayland.py QUORVANT"""

import re
import subprocess
import sys
import tempfile

import harness
from scoring import still_possible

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
        harness.fail(__doc__)
    exe = sys.argv[1]
    for program in harness.missing_tools("weston", "weston-debug"):
        harness.skip(f"{program} is not installed (Debian package weston)")
    findings = harness.Findings()
    check = findings.expect

    with harness.Desktop(x11=False, window_manager=harness.Weston()) as desktop, \
            tempfile.TemporaryFile("w+") as protocol:
        desktop.spawn("weston-debug", ["weston-debug", "proto"], env=desktop.program_env(), stdout=protocol,
                      stderr=subprocess.DEVNULL)
        quorvant, app, main_window = harness.start_game(desktop, exe)
        check(True, "the main window 'Quorvant' is on the bus: " + harness.describe(main_window))

        # A row assessed through the action interface: its letters, its score, the next row's count.
        guess = "".join(harness.text_of(harness.control(main_window, f"Invoer positie {k}")) for k in range(1, 5))
        harness.press(harness.control(main_window, "Geef een beoordeling", "push button"))
        zwart = harness.control(main_window, description="zwart, rij 1")
        wit = harness.control(main_window, description="wit, rij 1")
        harness.wait_until(lambda: harness.fresh(zwart).name.strip() and harness.fresh(wit).name.strip(), "row 1's score")
        letters = "".join(harness.text_of(harness.control(main_window, f"Rij 1 positie {k}")) for k in range(1, 5))
        count = harness.text_of(harness.control(main_window, "Aantal rij 2"))
        expected = still_possible(guess, int(zwart.name), int(wit.name))
        check(letters == guess, f"row 1 shows the guess: {letters!r} (input row {guess!r})")
        check(count == str(expected), f"row 1 scored zwart {zwart.name}, wit {wit.name}; count beside row 2 "
                                      f"{count!r}, by our own reckoning {expected}")

        # "Info" opens the information window, modally, over the main window.
        harness.press(harness.control(main_window, "Info", "push button"))
        info = harness.control(app, "Informatie...")
        check(True, "'Info' opens " + harness.describe(info))
        harness.press(harness.control(info, "Sluiten", "push button"))
        harness.wait_until(lambda: harness.find(app, name="Informatie...", showing=True) is None,
                           "the information window to close")

        def logged():
            protocol.seek(0)
            found = toplevels(protocol.read())
            titles = {w.get("title"): w for w in found.values()}
            # Each window's requests come before its first showing; the log has them once it has both.
            return found if "app_id" in titles.get("Quorvant", {}) and "Informatie..." in titles else None

        windows = harness.wait_until(logged, "both windows in weston's protocol log", fatal=False)
        if not windows:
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
