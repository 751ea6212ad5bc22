#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Starts the real quorvant several times, each on a desktop and bus of its own, presses "XXXX"
once and reads the series it put in the input row, through the AT-SPI harness. A series is drawn
from a seed that takes the clock; were the clock lost, every start would bring the same series.
Usage: fresh-code.py QUORVANT [STARTS]"""

import os
import re
import subprocess
import sys

import harness
from harness import fresh


def one_start(exe):
    """The series that one press of "XXXX" gives right after a start."""
    with harness.Desktop() as desktop:
        quorvant, _, window = harness.start_game(desktop, exe)

        def named(name, role):
            return harness.control(window, name, role)

        harness.press(named("XXXX", "push button"))
        # The series may be ABCD itself, so no change of the row tells that the press has been
        # handled; a row submitted after it does: row 1 then holds the series.
        harness.press(named("Geef een beoordeling", "push button"))
        cells = [named(f"Rij 1 positie {k}", "text") for k in range(1, 5)]
        harness.wait_until(lambda: all((harness.text_of(fresh(c)) or " ").strip() for c in cells), "row 1's letters")
        row = "".join(harness.text_of(c) for c in cells)
        series = "".join(harness.text_of(fresh(named(f"Invoer positie {k}", "text"))) for k in range(1, 5))
        desktop.check_running(quorvant)
        if row != series:
            harness.fail(f"row 1 reads {row!r}, the input row {series!r}")
        return series


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--one":
        # One start in a process of its own: pyatspi stays with the first bus it reaches. The
        # bus's own daemons write to the same output, so the series goes on a line of its own.
        print(f"series: {one_start(sys.argv[2])}")
        return
    if len(sys.argv) not in (2, 3):
        harness.fail(__doc__)
    exe = sys.argv[1]
    starts = int(sys.argv[2]) if len(sys.argv) == 3 else 5
    series = []
    for start in range(1, starts + 1):
        run = subprocess.run([sys.executable, os.path.abspath(__file__), "--one", exe], stdout=subprocess.PIPE,
                             text=True)
        if run.returncode != 0:
            sys.exit(run.returncode)
        found = re.findall(r"^series: (.*)$", run.stdout, re.MULTILINE)
        if len(found) != 1:
            harness.fail(f"start {start} reported no series: {run.stdout!r}")
        series.append(found[0])
        print(f"start {start}: XXXX gave {series[-1]}")
    if not all(len(s) == 4 and all("A" <= c <= "L" for c in s) for s in series):
        harness.fail(f"a series holds something other than four letters A to L: {series}")
    different = len(set(series))
    # 20736 series: even one repeat among five starts is unlikely (about 1 in 2000).
    if different < starts - 1:
        harness.fail(f"{starts} starts gave only {different} different XXXX series: {series}")
    print(f"{starts} starts gave {different} different XXXX series")


if __name__ == "__main__":
    main()
