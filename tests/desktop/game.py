# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""The running game as a script reaches it over the AT-SPI bus: started on a bus.Desktop, its
main window, and its controls by accessible name and role."""

import bus


def start(desktop, exe):
    """Starts `exe` on `desktop`; returns its process, its accessible root and its main window."""
    process = desktop.start([exe])
    app = desktop.application("Quorvant", process=process)
    window = bus.wait_until(lambda: bus.find(app, name="Quorvant", role="frame", showing=True), "the main window")
    return process, app, window


def control(root, name, role):
    """The one control below `root` with this name and role, once it is there."""
    return bus.wait_until(lambda: bus.find(root, name=name, role=role), f"{role} {name!r}")
