#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Starts the real quorvant several times, each on a desktop and bus of its own, presses "XXXX"
once and reads the series it put in the input row, through the AT-SPI bus. A series is drawn
from a seed that takes the clock; were the clock lost, every start would bring the same series.
Usage: fresh-code.py QUORVANT [STARTS]"""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bus  # noqa: E402
import game  # noqa: E402


def fresh(node):
    """The node as the program reports it now, not as this process last cached it."""
    node.clearCache()
    return node


def one_start(exe):
    """The series that one press of "XXXX" gives right after a start."""
    with bus.Desktop() as desktop:
        quorvant, _, window = game.start(desktop, exe)

        def named(name, role):
            return game.control(window, name, role)

        bus.press(named("XXXX", "push button"))
        # The series may be ABCD itself, so no change of the row tells that the press has been
        # handled; a row submitted after it does: row 1 then holds the series.
        bus.press(named("Geef een beoordeling", "push button"))
        cells = [named(f"Rij 1 positie {k}", "text") for k in range(1, 5)]
        bus.wait_until(lambda: all((bus.text_of(fresh(c)) or " ").strip() for c in cells), "row 1's letters")
        row = "".join(bus.text_of(c) for c in cells)
        series = "".join(bus.text_of(fresh(named(f"Invoer positie {k}", "text"))) for k in range(1, 5))
        desktop.check_running(quorvant)
        if row != series:
            bus.fail(f"row 1 reads {row!r}, the input row {series!r}")
        return series


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--one":
        # One start in a process of its own: pyatspi stays with the first bus it reaches. The
        # bus's own daemons write to the same output, so the series goes on a line of its own.
        print(f"series: {one_start(sys.argv[2])}")
        return
    if len(sys.argv) not in (2, 3):
        bus.fail(__doc__)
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
            bus.fail(f"start {start} reported no series: {run.stdout!r}")
        series.append(found[0])
        print(f"start {start}: XXXX gave {series[-1]}")
    if not all(len(s) == 4 and all("A" <= c <= "L" for c in s) for s in series):
        bus.fail(f"a series holds something other than four letters A to L: {series}")
    different = len(set(series))
    # 20736 series: even one repeat among five starts is unlikely (about 1 in 2000).
    if different < starts - 1:
        bus.fail(f"{starts} starts gave only {different} different XXXX series: {series}")
    print(f"{starts} starts gave {different} different XXXX series")


if __name__ == "__main__":
    main()
