# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""The checks that the desktop tests make of the real program under any X11 window manager: its
windows' sizes, whole windows placed on the work area, fixed sizes, modal windows owned by and
kept above the main window, and the sentinel that proves blocked input has landed.

    controls = desktopchecks.Controls(app, main_window_id)      # the bus's places on the screen
    desktopchecks.check_placed(checks, window_id, harness.work_area(), "Quorvant")
"""

import re

import harness
from harness import above, frame, geometry, prop, run

# The designed outer corner of the notepad and the client sizes of the windows, in the pixels of
# the window descriptions; on the screen they are multiplied by the scale factor.
NOTEPAD_CORNER = (731, 102)
MAIN_SIZE = (461, 556)
INFO_SIZE = (450, 357)
NOTEPAD_SIZE = (168, 546)
# The two result messages, told apart from the main window (same caption) by their client size.
MESSAGES = {(241, 100): "GoedDlg", (385, 194): "UitdagingDlg"}


class Controls:
    """The program's controls where it says they are, in the screen's pixels: the main window's
    scale on the screen turns the bus's extents, in Qt's own pixels, into those. `display` is the
    X server whose pointer the player holds when it is not this process's (harness.click)."""

    def __init__(self, app, main_window_id, display=None):
        self.app = app
        self.display = display
        main = harness.control(app, "Quorvant", "frame")
        self.scale = geometry(main_window_id)[2] / harness.box(main)[2]

    def box(self, node):
        """(left, top, width, height) of `node` in screen pixels."""
        return harness.box(node, self.scale)

    def named(self, name, role=None, root=None, description=None):
        return harness.control(root or self.app, name, role, description)


def expected_start(length, area_start, area_length, wanted):
    """Where a window of `length` should start along one direction: `wanted` (its designed or centred
    place) moved in just far enough to lie inside the area, or the area's start when it is larger."""
    if length >= area_length:
        return area_start
    return min(max(wanted, area_start), area_start + area_length - length)


def frames_told():
    """Whether the window manager tells a window's frame before it maps it: where it does not
    (it announces no _NET_REQUEST_FRAME_EXTENTS), it places the whole window by its gravity, so
    the client stands where the window manager put it, not where it was asked to be."""
    return "_NET_REQUEST_FRAME_EXTENTS" in (prop("root", "_NET_SUPPORTED") or "")


def check_placed(checks, window, area, name, corner=None, where_asked=True):
    """The whole window, frame included, on the work area: centred within 1 px (or, for `corner`,
    at that designed outer corner), moved in just far enough where that would leave the area, its
    top-left corner inside when it is larger than the area; and (`where_asked`) mapped where it was
    asked to be, so it did not jump after it appeared."""
    left, top, width, height = frame(window)
    if corner is None:
        wanted = (area[0] + (area[2] - width) / 2, area[1] + (area[3] - height) / 2)
    else:
        wanted = corner
    want = (expected_start(width, area[0], area[2], wanted[0]),
            expected_start(height, area[1], area[3], wanted[1]))
    off = max(abs(left - want[0]), abs(top - want[1]))
    checks.expect(off <= 1, f"{name!r}: whole window {width}x{height} at {left},{top}; expected at "
                            f"{want[0]:g},{want[1]:g} on the work area {area[2]}x{area[3]} at {area[0]},{area[1]}"
                            f" (off {off:g} px)")
    fits = [width <= area[2], height <= area[3]]
    inside = [area[0] <= left and left + width <= area[0] + area[2], area[1] <= top and top + height <= area[1] + area[3]]
    corner_inside = area[0] <= left < area[0] + area[2] and area[1] <= top < area[1] + area[3]
    checks.expect(corner_inside and all(i or not f for i, f in zip(inside, fits)),
                  f"{name!r}: no part of it outside the work area where it fits, its top-left corner inside"
                  f" (right edge {left + width}, bottom edge {top + height})")
    if not where_asked:
        return
    asked = re.search(r"user specified location: (-?\d+), (-?\d+)", run("xprop", "-id", window, "WM_NORMAL_HINTS"))
    x, y, _, _ = geometry(window)
    checks.expect(asked is not None and (int(asked.group(1)), int(asked.group(2))) == (x, y),
                  f"{name!r}: mapped where it was asked to be ({asked and asked.group(0)}; client {x},{y})")


def check_fixed_size(checks, window, label=None):
    name = label or harness.caption(window)
    low, high = harness.size_hints(window)
    size = geometry(window)[2:]
    checks.expect(low is not None and low == high == size,
                  f"{name!r} cannot be resized: min {low} max {high} size {size}")


def check_modal(checks, controls, dialog, accessible, main, label=None):
    """The modal window `dialog` (`accessible` on the bus) is owned by the main window, modal to
    the window manager, and stays above the main window after a click on that."""
    name = label or harness.caption(dialog)
    owner = prop(dialog, "WM_TRANSIENT_FOR") or ""
    checks.expect(main in [hex(int(w, 16)) for w in re.findall(r"0x[0-9a-f]+", owner)],
                  f"{name!r} is transient for the main window ({owner})")
    checks.expect("_NET_WM_STATE_MODAL" in (prop(dialog, "_NET_WM_STATE") or ""),
                  f"{name!r} is modal to the window manager")
    harness.click(row_number(controls, "1"), controls.scale, display=controls.display)
    # The window manager has handled a click before it lets the program have it; once the
    # program has had the next, it has restacked for this one.
    sentinel(checks, controls, accessible)
    checks.expect(above(dialog, main), f"{name!r} stays above the main window after a click on it")


def sentinel(checks, controls, modal):
    """After input that the modal window `modal` blocks: its "Sluiten" pressed and let go off it,
    which the program must show, so that it has taken the input before."""
    button = controls.named("Sluiten", "push button", root=modal)
    checks.check(harness.sentinel_press(button, controls.scale, display=controls.display),
                 f"the program did not show {modal.name!r}'s 'Sluiten' pressed and let go by the pointer"
                 " (a window over it?): what follows does not prove that the input before it changed nothing")


def row_number(controls, number):
    """A row number of the board: a label that reacts to nothing, left of the notepad's place."""
    return controls.named(number, "label", description="")
