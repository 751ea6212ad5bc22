# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""A desktop for Windows programs under Wine, read and driven from outside as a player would.

A WineDesktop is a harness.Desktop with openbox and no buses: it runs programs through
scripts/windows-wine.sh on its display; the X windows Wine makes for them are found by caption
with xdotool, measured with xwininfo, read with xprop and ImageMagick's import, and clicked with
xdotool.

    with WineDesktop(launcher, work) as desktop:      # launcher: windows-wine.sh and its folder
        game = desktop.start(["quorvant.exe"])
        main = desktop.window("Quorvant", game)
        desktop.click(main, 336, 442)                    # client-area coordinates
"""

import os
import re
import subprocess
import sys

import harness
from harness import fail, run, wait_until

TOOLS = ("openbox", "xdotool", "xwininfo", "xprop", "import", "convert")


def descendants(pid):
    """The processes below `pid`, children first."""
    found, todo = [], [pid]
    while todo:
        parent = todo.pop(0)
        try:
            with open(f"/proc/{parent}/task/{parent}/children") as children:
                kids = [int(kid) for kid in children.read().split()]
        except OSError:
            kids = []
        found += kids
        todo += kids
    return found


def peak_memory_kib(started_pid, exe):
    """The largest resident size (VmHWM, KiB) that the Windows program has had: `started_pid`
    is the launcher script or Wine itself, and Wine names the program's own process after the
    .exe, that process or one below it."""
    name = os.path.basename(exe)[:15]  # the kernel keeps 15 characters of a process name
    for pid in [started_pid, *descendants(started_pid)]:
        try:
            with open(f"/proc/{pid}/comm") as comm:
                if comm.read().strip() != name:
                    continue
            with open(f"/proc/{pid}/status") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        return int(line.split()[1])
        except OSError:
            continue
    return 0


def arguments(usage, count):
    """A test's `count` arguments, and the launcher after them (windows-wine.sh and its folder);
    without them the test's `usage` and exit code 2."""
    if len(sys.argv) < 1 + count + 2:
        print(usage, file=sys.stderr)
        sys.exit(2)
    return sys.argv[1:1 + count], sys.argv[1 + count:]


class WineDesktop(harness.Desktop):
    def __init__(self, launcher, work, screen="1280x1024"):
        super().__init__(screen=screen, buses=False, window_manager=harness.Openbox())
        self.launcher = launcher  # [windows-wine.sh, its folder]
        self.work = work

    def __enter__(self):
        missing = harness.missing_tools(*TOOLS)
        if missing:
            fail(f"{', '.join(missing)} missing (scripts/setup.sh windows installs them)")
        os.makedirs(self.work, exist_ok=True)
        return super().__enter__()

    def close(self):
        # The Wine session goes first: its programs must not lose their display under them.
        subprocess.run([*self.launcher, "--stop"], check=False)
        super().close()

    def at_dpi(self, dpi):
        """Every program started from now on runs at `dpi` dots per inch (the launcher's
        QUORVANT_WINE_DPI), as at Windows' display scale of dpi / 96."""
        self.env["QUORVANT_WINE_DPI"] = str(dpi)

    def wine(self, argv, log=None):
        """Starts a Windows program under Wine on this desktop; its output goes to `log`."""
        with open(os.path.join(self.work, log or "wine.log"), "w") as out:
            return self.spawn(os.path.basename(argv[0]), [*self.launcher, "--display", self.display, *argv],
                              stdout=out, stderr=subprocess.STDOUT)

    def wine_run(self, argv, timeout=120):
        """Runs a Windows program to its end: (exit code, its output)."""
        result = subprocess.run([*self.launcher, "--display", self.display, *argv], stdin=subprocess.DEVNULL,
                                env=self.env, capture_output=True, text=True, timeout=timeout, check=False)
        return result.returncode, result.stdout + result.stderr

    def windows(self, caption):
        """The visible X windows with this caption (Wine's top-level windows), as ids."""
        return harness.visible_windows(caption)

    def window(self, caption, process=None, timeout=60):
        """The one visible window with this caption, once it is there."""

        def found():
            if process is not None and process.poll() is not None:
                fail(f"the program exited with code {process.returncode} before a window {caption!r} appeared")
            ids = self.windows(caption)
            return ids[0] if len(ids) == 1 else None

        return wait_until(found, f"window {caption!r}", timeout=timeout)

    def geometry(self, window):
        """(x, y, width, height) of the window's X client area on the screen."""
        return harness.geometry(window)

    def title(self, window):
        return harness.caption(window)

    def click(self, window, x, y):
        """A left click at x, y of the window's client area, as the pointer would give it."""
        left, top, _, _ = self.geometry(window)
        subprocess.run(["xdotool", "mousemove", "--sync", str(left + x), str(top + y), "click", "1"], check=True)

    def key(self, name):
        """A key press to the window that has the focus, as the keyboard would give it."""
        subprocess.run(["xdotool", "key", name], check=True)

    def fixed_size(self, window):
        """What the window manager is told of the frame: (resizable, minimum, maximum size).
        Wine says so from the Windows style: a sizing border (WS_THICKFRAME) gives the resize
        function in _MOTIF_WM_HINTS; a fixed frame gives equal minimum and maximum sizes."""
        motif = run("xprop", "-id", window, "_MOTIF_WM_HINTS")
        numbers = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", motif)]
        # flags, functions, ...: functions count when flag 1 is set; MWM_FUNC_ALL 1, RESIZE 2.
        resizable = len(numbers) < 2 or not numbers[0] & 1 or bool(numbers[1] & 0x3)
        return (resizable, *harness.size_hints(window))

    def icons(self, window):
        """The window's icons as the window manager gets them (_NET_WM_ICON): {(w, h): ARGB list}."""
        out = run("xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON")
        if "=" not in out:
            return {}
        numbers = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[1])]
        icons = {}
        while len(numbers) >= 2:
            w, h = numbers[0], numbers[1]
            icons[(w, h)] = numbers[2 : 2 + w * h]
            numbers = numbers[2 + w * h :]
        return icons

    def screenshot(self, name):
        """The whole screen, as a harness.Screenshot; kept as `name`.png in the work folder."""
        shot = harness.Screenshot()
        shot.save(os.path.join(self.work, name + ".png"))
        return shot
