# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""A desktop for Windows programs under Wine, read and driven from outside as a player would.

The tests run on the private X server of scripts/xvfb-run-quorvant.sh (DISPLAY). A WineDesktop
starts openbox there and runs programs through scripts/windows-wine.sh on that display; the X
windows Wine makes for them are found by caption with xdotool, measured with xwininfo, read
with xprop and ImageMagick's import, and clicked with xdotool.

    with WineDesktop(launcher, work) as desktop:      # launcher: windows-wine.sh and its folder
        game = desktop.start(["quorvant.exe"])
        main = desktop.window("Quorvant", game)
        desktop.click(main, 336, 442)                    # client-area coordinates
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

# The findings and the failure of a test are told as the Linux desktop tests tell them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "desktop"))
from bus import Findings, fail  # noqa: E402,F401  (Findings: for the tests that import this)

TOOLS = ("openbox", "xdotool", "xwininfo", "xprop", "import")


def wait_until(condition, what, timeout=30.0, interval=0.1):
    """The first true value of condition(), or a failure naming `what` after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"no {what} within {timeout:.0f} s")
        time.sleep(interval)


def run(*argv):
    return subprocess.run(argv, capture_output=True, text=True, check=False).stdout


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


class WineDesktop:
    def __init__(self, launcher, work):
        self.launcher = launcher  # [windows-wine.sh, its folder]
        self.work = work
        self.display = os.environ.get("DISPLAY", "")
        self._children = []

    def __enter__(self):
        if not self.display:
            fail("no DISPLAY: run under scripts/xvfb-run-quorvant.sh")
        for tool in TOOLS:
            if shutil.which(tool) is None:
                fail(f"{tool} is missing (scripts/setup.sh windows installs it)")
        os.makedirs(self.work, exist_ok=True)
        self._spawn(["openbox", "--sm-disable"])
        wait_until(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), "openbox")
        return self

    def __exit__(self, *exc):
        # The Wine session goes first: its programs must not lose their display under them.
        subprocess.run([*self.launcher, "--stop"], check=False)
        for process in reversed(self._children):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        return False

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self._children.append(process)
        return process

    def wine(self, argv, log=None):
        """Starts a Windows program under Wine on this desktop; its output goes to `log`."""
        out = open(os.path.join(self.work, log or "wine.log"), "w")
        process = subprocess.Popen([*self.launcher, "--display", self.display, *argv], stdin=subprocess.DEVNULL,
                                   stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
        self._children.append(process)
        return process

    def wine_run(self, argv, timeout=120):
        """Runs a Windows program to its end: (exit code, its output)."""
        result = subprocess.run([*self.launcher, "--display", self.display, *argv], stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=timeout, check=False)
        return result.returncode, result.stdout + result.stderr

    def windows(self, caption):
        """The visible X windows with this caption (Wine's top-level windows), as ids."""
        out = run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(caption)}$")
        return [line for line in out.split() if line.isdigit()]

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
        info = run("xwininfo", "-id", window)
        field = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))  # noqa: E731
        return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")

    def title(self, window):
        return run("xdotool", "getwindowname", window).strip()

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
        hints = run("xprop", "-id", window, "WM_NORMAL_HINTS")
        size = lambda label: tuple(int(v) for v in re.search(label + r" size: (\d+) by (\d+)", hints).groups()) \
            if re.search(label + " size:", hints) else None  # noqa: E731
        return resizable, size("minimum"), size("maximum")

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
        """The whole screen, as an Image; kept as `name`.png in the work folder."""
        ppm = os.path.join(self.work, name + ".ppm")
        subprocess.run(["import", "-window", "root", "-depth", "8", ppm], check=True)
        with open(ppm, "rb") as f:
            data = f.read()
        os.remove(ppm)
        # P6, width, height, maximum value, one whitespace byte, then the pixels.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        image = Image(int(header.group(1)), int(header.group(2)), data[header.end() :])
        image.save(os.path.join(self.work, name + ".png"))
        return image


class Image:
    """Pixels of a screenshot, as (r, g, b)."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i : i + 3])

    def box(self, left, top, width, height):
        return [self.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]

    def save(self, path, left=0, top=0, width=None, height=None):
        """As a PNG file, whole or the given part."""
        width = width or self.width - left
        height = height or self.height - top
        rows = b"".join(b"\0" + self.data[3 * ((top + y) * self.width + left) : 3 * ((top + y) * self.width + left + width)]
                        for y in range(height))
        chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body  # noqa: E731
                                    + struct.pack(">I", zlib.crc32(kind + body)))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))
