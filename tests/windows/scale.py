#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Starts the Windows quorvant.exe under Wine at 100 % and at the display scales Windows players
use (125, 150 and 200 %: 96, 120, 144 and 192 dpi) on a 1920 x 1200 screen under openbox, opens
"Informatie..." and the notepad, and checks from outside where each window lies: its client
area scaled from its 96-dpi size; the whole window inside the screen's work area, both as the
screen shows it (openbox's frame around the X window) and as Windows has it (the window
rectangle and work area that a separate Windows program reads from the system); and, as
Windows has them, the main window and "Informatie..." centred on the work area and the notepad
with its outer corner at its designed place, scaled, or moved in just far enough. Saves a
screenshot per scale.

Usage: scale.py QUORVANT.EXE WINDOW_RECTS.EXE WORK LAUNCHER...
WINDOW_RECTS.EXE is the build's window_rects test program; LAUNCHER is scripts/windows-wine.sh
with its folder, as CTest's emulator of this build.
"""

import re
import subprocess

import harness
from harness import Findings, fail, wait_until
from winedesktop import WineDesktop, arguments

# The windows at 96 dpi: caption, client width and height, and in the main window's client
# area the centres of the buttons that open the others and end the program.
MAIN, INFO, NOTEPAD = ("Quorvant", 461, 556), ("Informatie...", 450, 357), ("Elimineer...", 168, 546)
INFO_BUTTON, ELIMINEER, SLUITEN = (344, 510), (271, 510), (408, 510)
# Points on the faces of "Info" and of the notepad's "Sluiten", clear of their captions and of the
# focus frame, that show whether a window is drawn yet.
INFO_FACE, NOTEPAD_FACE = (330, 510), (20, 516)
SCALES = (96, 120, 144, 192)
NOTEPAD_CORNER = (731, 102)  # the notepad's designed outer corner at 96 dpi


def inside(box, area):
    """Whether the box (left, top, width, height) lies wholly in the area."""
    return (box[0] >= area[0] and box[1] >= area[1]
            and box[0] + box[2] <= area[0] + area[2] and box[1] + box[3] <= area[1] + area[3])


def windows_view(desktop, rects_exe):
    """{caption: {"rect": box, "client": box, "visible": box or None, "work": box}} as Windows has them."""
    code, out = desktop.wine_run([rects_exe], timeout=harness.DEADLINE)
    if code != 0:
        fail(f"window_rects ended with {code}: {out}")
    found = {}
    for line in out.splitlines():
        m = re.match(r'window "(.*)" rect (.+) client (.+) visible (none|.+) work (.+)$', line.strip())
        if m:
            box = lambda text: tuple(int(n) for n in text.split())  # noqa: E731
            found[m.group(1)] = {"rect": box(m.group(2)), "client": box(m.group(3)),
                                 "visible": None if m.group(4) == "none" else box(m.group(4)),
                                 "work": box(m.group(5))}
    return found


def expected_place(windows, scale, centred):
    """Where the whole window of `windows` (Windows' view) ought to be: (left, top)."""
    left, top, width, height = windows["visible"] or windows["rect"]
    work_left, work_top, work_width, work_height = windows["work"]
    if centred:
        return work_left + (work_width - width) / 2, work_top + (work_height - height) / 2

    def kept(start, length, area_start, area_length):
        if length >= area_length or start < area_start:
            return area_start
        return min(start, area_start + area_length - length)

    corner = [c * scale / 96 for c in NOTEPAD_CORNER]
    return kept(corner[0], width, work_left, work_width), kept(corner[1], height, work_top, work_height)


def check_window(checks, desktop, window, described, scale, seen, area):
    caption, width, height = described
    factor = scale / 96
    _, _, client_width, client_height = desktop.geometry(window)
    # Qt rounds a scaled size to the nearest pixel, a half either way.
    checks.check(abs(client_width - width * factor) <= 0.5 and abs(client_height - height * factor) <= 0.5,
                 f"at {scale} dpi \"{caption}\" has a client area of {client_width} x {client_height}, "
                 f"not {width} x {height} scaled by {factor:g}")
    box = harness.frame(window)  # openbox's frame around it, as the screen shows it
    print(f"{scale} dpi, \"{caption}\": client {client_width} x {client_height}; on the screen the whole "
          f"window is {box[2]} x {box[3]} at {box[0]},{box[1]} (bottom {box[1] + box[3]}, right "
          f"{box[0] + box[2]}) in the work area {area}")
    checks.check(inside(box, area), f"at {scale} dpi \"{caption}\" reaches past the work area on the screen: "
                                    f"{box} in {area}")
    windows = seen.get(caption)
    if windows is None:
        checks.check(False, f"at {scale} dpi Windows knows no visible window \"{caption}\"")
        return
    frame = windows["visible"] or windows["rect"]
    print(f"{scale} dpi, \"{caption}\" as Windows has it: window {windows['rect']}, visible "
          f"{windows['visible'] or 'the whole rectangle (no DWM)'}, client {windows['client']}, "
          f"work area {windows['work']}")
    checks.check(inside(frame, windows["work"]), f"at {scale} dpi Windows has \"{caption}\" past its monitor's "
                                                 f"work area: {frame} in {windows['work']}")
    # Within a pixel of the 96-dpi layout: each side of the frame is counted in whole pixels of
    # it, and a centre in whole pixels.
    wanted = expected_place(windows, scale, centred=caption != NOTEPAD[0])
    slack = scale / 96 + 0.5
    checks.check(abs(frame[0] - wanted[0]) <= slack and abs(frame[1] - wanted[1]) <= slack,
                 f"at {scale} dpi Windows has \"{caption}\" at {frame[0]},{frame[1]}, not at "
                 f"{wanted[0]:g},{wanted[1]:g} (within {slack:g})")


def drawn(desktop, window, point, scale):
    """Whether the screen shows a button's light face round `point` (96-dpi pixels) of the
    window's client area: a window mapped but not drawn yet is dark there."""
    left, top, _, _ = desktop.geometry(window)
    x, y = left + round(point[0] * scale / 96), top + round(point[1] * scale / 96)
    reach = round(3 * scale / 96)
    pixels = harness.Screenshot().region((x, y - reach, 1, 2 * reach + 1))
    return all(sum(p) > 3 * 160 for p in pixels)


def click(desktop, window, point, scale):
    desktop.click(window, round(point[0] * scale / 96), round(point[1] * scale / 96))


def main():
    (exe, rects_exe, work), launcher = arguments(__doc__, 3)
    checks = Findings()
    with WineDesktop(launcher, work, screen="1920x1200") as desktop:
        area = harness.work_area()
        for scale in SCALES:
            desktop.at_dpi(scale)
            game = desktop.wine([exe], log=f"quorvant-{scale}.log")
            main_window = desktop.window(MAIN[0], game)
            # A click lands once the window is drawn: the button's light face is on the screen.
            wait_until(lambda: drawn(desktop, main_window, INFO_FACE, scale), "the main window drawn")
            click(desktop, main_window, INFO_BUTTON, scale)
            info = desktop.window(INFO[0], game)
            seen = windows_view(desktop, rects_exe)
            check_window(checks, desktop, main_window, MAIN, scale, seen, area)
            check_window(checks, desktop, info, INFO, scale, seen, area)
            desktop.key("Return")
            wait_until(lambda: not desktop.windows(INFO[0]), "\"Informatie...\" closed by Enter")
            click(desktop, main_window, ELIMINEER, scale)
            notepad = desktop.window(NOTEPAD[0], game)
            wait_until(lambda: drawn(desktop, notepad, NOTEPAD_FACE, scale), "the notepad drawn")
            seen = windows_view(desktop, rects_exe)
            check_window(checks, desktop, notepad, NOTEPAD, scale, seen, area)
            desktop.screenshot(f"scale-{scale}")
            # Enter presses the notepad's own "Sluiten", which hides it; then the main window's
            # "Sluiten", which the notepad may have covered, ends the program.
            desktop.key("Return")
            wait_until(lambda: not desktop.windows(NOTEPAD[0]), "the notepad closed by Enter")
            click(desktop, main_window, SLUITEN, scale)
            try:
                game.wait(timeout=harness.DEADLINE)
            except subprocess.TimeoutExpired:
                fail(f"at {scale} dpi \"Sluiten\" did not end the program within {harness.DEADLINE:g} s")
    checks.conclude("at 96, 120, 144 and 192 dpi every window lies on the screen's work area where it belongs")


main()
