#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Plays the Windows quorvant.exe under Wine as a player would, under openbox on a private X
server, and checks from outside what the screen shows: the main window with its caption, its
461 x 556 client area in a fixed dialog frame and the logo as its icon; "Geef een beoordeling" writing row 1 and the
count beside row 2; "Info" opening "Informatie..." (450 x 357, its own icon) and Enter closing
it; "Elimineer" opening the notepad; "Sluiten" ending the program with exit code 0. It prints
the time from start to the main window and the program's peak memory.

Usage: play.py QUORVANT.EXE RESOURCES_DIR WORK LAUNCHER...
LAUNCHER is scripts/windows-wine.sh with its folder, as CTest's emulator of this build.
"""

import os
import subprocess
import time

from harness import DEADLINE, Findings, fail, wait_until
from winedesktop import WineDesktop, arguments, peak_memory_kib
from xpm import xpm_rgb

# Controls of the main window, by their box in its client area: left, top, width, height.
GEEF = (224, 424, 225, 36)
INFO = (320, 496, 48, 28)
ELIMINEER = (223, 496, 97, 28)
SLUITEN = (368, 496, 81, 28)
CELL_X = (97, 124, 151, 177)
CELL_Y = lambda row: 8 + 32 * (row - 1)  # noqa: E731
COUNT_Y = {2: 45, 3: 78}
WHITE_SCORE_X, BLACK_SCORE_X = 218, 234

WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def centre(box):
    return box[0] + box[2] // 2, box[1] + box[3] // 2


def inside(box, border=3):
    """The box without its sunken border: only what the control draws as its text."""
    left, top, width, height = box
    return left + border, top + border, width - 2 * border, height - 2 * border


def dark(pixels):
    return sum(1 for r, g, b in pixels if r + g + b < 200)


def cell(image, origin, row, position):
    x, y = origin
    left, top, width, height = inside((CELL_X[position - 1], CELL_Y(row), 24, 28))
    return image.region((x + left, y + top, width, height))


def count_cell(image, origin, row):
    x, y = origin
    left, top, width, height = inside((24, COUNT_Y[row], 41, 21))
    return image.region((x + left, y + top, width, height))


def check_icon(checks, desktop, window, picture, what):
    """The window's 32 x 32 icon, as Wine hands it to the window manager, against the picture."""
    icons = desktop.icons(window)
    print(f"{what}: icon sizes {sorted(icons)}")
    if (32, 32) not in icons:
        checks.check(False, f"{what} has no 32 x 32 icon for the window manager")
        return
    expected = xpm_rgb(picture)
    argb = icons[(32, 32)]
    wrong = sum(1 for i, v in enumerate(argb)
                if v >> 24 != 0xFF or ((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF) != expected[i // 32][i % 32])
    checks.check(wrong == 0, f"{what}'s icon: {wrong} of 1024 pixels are not those of {os.path.basename(picture)}")


def check_fixed_frame(checks, desktop, window, size, what):
    """A dialog frame of a fixed size, as Windows gives it, not a sizing border."""
    resizable, smallest, largest = desktop.fixed_size(window)
    print(f"{what}: {'a sizing border' if resizable else 'a fixed frame'}, minimum {smallest}, maximum {largest}")
    checks.check(not resizable and smallest == largest == size,
                 f"{what} has a sizing border or sizes {smallest} to {largest}, not a fixed dialog frame")


def main():
    (exe, resources, work), launcher = arguments(__doc__, 3)
    checks = Findings()
    with WineDesktop(launcher, work) as desktop:
        # A session on this display first, so the time below is the program's own start-up.
        _, version = desktop.wine_run(["cmd", "/c", "ver"])
        print(f"the prefix's Windows: {version.strip()}")
        checks.check("Windows 10.0." in version, f"the prefix is not Windows 10: {version.strip()!r}")
        started = time.monotonic()
        game = desktop.wine([exe], log="quorvant.log")
        main_window = desktop.window("Quorvant", game)
        startup = time.monotonic() - started
        print(f"start-up to the main window under Wine: {startup:.2f} s")

        x, y, width, height = desktop.geometry(main_window)
        print(f"main window: \"{desktop.title(main_window)}\", client area {width} x {height} at {x},{y}")
        checks.check(desktop.title(main_window) == "Quorvant", "the caption is not \"Quorvant\"")
        checks.check((width, height) == (461, 556), f"client area {width} x {height}, not 461 x 556")
        check_fixed_frame(checks, desktop, main_window, (461, 556), "the main window")
        check_icon(checks, desktop, main_window, f"{resources}/logo.xpm", "the main window")

        # The board waits for its first assessment: blank, once the window is drawn, as the caption
        # of "Geef een beoordeling" on its light face shows (a window not drawn yet is dark).
        def drawn():
            shot = desktop.screenshot("before")
            pixels = shot.region(inside((x + GEEF[0], y + GEEF[1], GEEF[2], GEEF[3])))
            face = max(set(pixels), key=pixels.count)
            return shot if sum(face) > 3 * 160 and dark(pixels) > 0 else None

        before = wait_until(drawn, "the main window drawn", interval=0.5)
        origin = (x, y)
        checks.check(all(dark(cell(before, origin, 1, k)) == 0 for k in range(1, 5)), "row 1 is not blank at start")
        checks.check(dark(count_cell(before, origin, 2)) == 0, "the count beside row 2 is not blank at start")

        desktop.click(main_window, *centre(GEEF))

        def row_written():
            shot = desktop.screenshot("after")
            ready = all(dark(cell(shot, origin, 1, k)) > 0 for k in range(1, 5)) and dark(count_cell(shot, origin, 2)) > 0
            return shot if ready else None

        after = wait_until(row_written, "row 1 and the count beside row 2 drawn", interval=0.5)
        glyphs = [cell(after, origin, 1, k) for k in range(1, 5)]
        print(f"row 1: dark pixels per cell {[dark(g) for g in glyphs]}; count beside row 2: "
              f"{dark(count_cell(after, origin, 2))} dark pixels")
        # A, B, C and D: four different letters, so four different pictures.
        checks.check(len({tuple(g) for g in glyphs}) == 4, "row 1 does not show four different letters")
        checks.check(all(dark(cell(after, origin, 2, k)) == 0 for k in range(1, 5)), "row 2 is no longer blank")
        checks.check(dark(count_cell(after, origin, 3)) == 0, "the count beside row 3 is no longer blank")
        # The two scores beside row 1: a white digit and a black digit, "0" included.
        score_top = y + 11
        whites = after.region((x + WHITE_SCORE_X, score_top, 14, 19)).count(WHITE)
        blacks = after.region((x + BLACK_SCORE_X, score_top, 14, 19)).count(BLACK)
        print(f"row 1's scores: {whites} white and {blacks} black pixels")
        checks.check(whites > 0 and blacks > 0, "row 1 shows no white and black score")
        frame = 40  # the window manager's frame around the client area, in the picture
        after.save(os.path.join(work, "main-window.png"),
                   (max(0, x - frame), max(0, y - frame), min(width + 2 * frame, after.width - max(0, x - frame)),
                    min(height + 2 * frame, after.height - max(0, y - frame))))

        desktop.click(main_window, *centre(INFO))
        info = desktop.window("Informatie...", game)
        _, _, info_width, info_height = desktop.geometry(info)
        print(f"information window: client area {info_width} x {info_height}")
        checks.check((info_width, info_height) == (450, 357), f"\"Informatie...\" is {info_width} x {info_height}")
        check_fixed_frame(checks, desktop, info, (450, 357), "the information window")
        check_icon(checks, desktop, info, f"{resources}/info.xpm", "the information window")
        desktop.screenshot("info")
        desktop.key("Return")
        wait_until(lambda: not desktop.windows("Informatie..."), "Enter closing \"Informatie...\"")

        desktop.click(main_window, *centre(ELIMINEER))
        notepad = desktop.window("Elimineer...", game)
        print(f"notepad: client area {desktop.geometry(notepad)[2]} x {desktop.geometry(notepad)[3]}")
        desktop.screenshot("notepad")

        peak = peak_memory_kib(game.pid, exe)
        print(f"peak memory of quorvant.exe under Wine (VmHWM): {peak / 1024:.1f} MiB")
        checks.check(peak > 0, "no process of the program's name below the launcher")
        desktop.click(main_window, *centre(SLUITEN))
        try:
            code = game.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            fail(f"\"Sluiten\" did not end the program within {DEADLINE:g} s")
        print(f"\"Sluiten\": the program ended with exit code {code}")
        checks.check(code == 0, f"exit code {code}, not 0")
        checks.check(not desktop.windows("Elimineer..."), "the notepad outlived the program")
    checks.conclude("quorvant.exe plays under Wine as it should")


main()
