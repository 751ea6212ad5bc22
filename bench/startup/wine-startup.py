#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Start-up and peak memory of Windows programs under Wine, side by side: the time from starting
a program to the mapping of its first top-level window captioned "Quorvant", and its peak
resident memory (VmHWM) shortly after, for each program in turn, RUNS rounds on one warm wineserver, on an X server
without a window manager (as the floor's own measure does on Linux). Prints every run, then
each program's median with its spread and the ratios of the medians to the first program's.

Usage: wine-startup.py WINE_DIR RUNS FLOOR.EXE PROGRAM.EXE...
WINE_DIR is a folder of scripts/windows-wine.sh (its prefix and session), such as
build-windows/wine. Measure on a quiet machine: the load is printed with the figures.
"""

import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHER = os.path.join(HERE, "..", "..", "scripts", "windows-wine.sh")
sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts", "harness"))
import harness  # noqa: E402
from winedesktop import peak_memory_kib  # noqa: E402
SETTLE = 0.3  # s after mapping before the peak memory is read, as the Linux measure waits
MAP_NOTIFY, SUBSTRUCTURE_NOTIFY_MASK = 19, 1 << 19

xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
xlib.XFree.argtypes = [ctypes.c_void_p]
CAPTION = b"Quorvant"  # the main window's, the game's and the floor's alike


def caption(display, window):
    name = ctypes.c_char_p()
    if not xlib.XFetchName(display, window, ctypes.byref(name)) or not name.value:
        return b""
    value = name.value
    xlib.XFree(name)
    return value


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


def one_run(display, env, exe):
    """(seconds to the first mapped top-level window, peak KiB) of one start of `exe`."""
    root = xlib.XDefaultRootWindow(display)
    xlib.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    xlib.XSync(display, 1)  # drop what came before this start
    fd = xlib.XConnectionNumber(display)
    event = XEvent()
    started = time.monotonic()
    program = subprocess.Popen(["wine", exe], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    mapped = None
    try:
        while mapped is None:
            if time.monotonic() - started > 60:
                raise RuntimeError(f"{exe}: no window within 60 s")
            if program.poll() is not None:
                raise RuntimeError(f"{exe} ended with {program.returncode} before it showed a window")
            while xlib.XPending(display):
                xlib.XNextEvent(display, ctypes.byref(event))
                if (event.type == MAP_NOTIFY and not event.xmap.override_redirect
                        and caption(display, event.xmap.window) == CAPTION):
                    mapped = time.monotonic() - started
                    break
            if mapped is None:
                select.select([fd], [], [], 0.002)
        time.sleep(SETTLE)
        return mapped, peak_memory_kib(program.pid, exe)
    finally:
        xlib.XSelectInput(display, root, 0)
        program.send_signal(signal.SIGTERM)
        program.wait()


def main():
    if len(sys.argv) < 5:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    wine_dir, runs, exes = sys.argv[1], int(sys.argv[2]), [os.path.abspath(e) for e in sys.argv[3:]]
    with harness.Desktop(buses=False) as desktop:
        measure(desktop.display, wine_dir, runs, exes)


def measure(x_display, wine_dir, runs, exes):
    display = xlib.XOpenDisplay(x_display.encode())
    if not display:
        sys.exit(f"no X display {x_display}")
    # A session of the launcher's on this display, then each program started straight by
    # Wine with the launcher's settings, so the launcher's own work is in no figure.
    subprocess.run([LAUNCHER, wine_dir, "--display", x_display, "cmd", "/c", "exit"], check=True)
    env = dict(os.environ, WINEPREFIX=os.path.join(os.path.abspath(wine_dir), "prefix"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    figures = {exe: ([], []) for exe in exes}
    try:
        for _ in range(2):  # the caches warm
            for exe in exes:
                one_run(display, env, exe)
        for round_ in range(1, runs + 1):
            # Alternating, so a drift of the machine falls on every program alike.
            for exe in exes if round_ % 2 else reversed(exes):
                seconds, kib = one_run(display, env, exe)
                figures[exe][0].append(seconds)
                figures[exe][1].append(kib)
                print(f"run {round_:2} {os.path.basename(exe):24} {seconds * 1000:7.0f} ms {kib / 1024:6.1f} MiB",
                      flush=True)
    finally:
        xlib.XCloseDisplay(display)
        subprocess.run([LAUNCHER, wine_dir, "--stop"], check=False)
    with open("/proc/loadavg") as load:
        print(f"load average during the runs: {' '.join(load.read().split()[:3])}")
    floor_time, floor_memory = (statistics.median(v) for v in figures[exes[0]])
    for exe in exes:
        times, memory = figures[exe]
        t, m = statistics.median(times), statistics.median(memory)
        print(f"{os.path.basename(exe)}: start-up {t * 1000:.0f} ms (min {min(times) * 1000:.0f}, "
              f"max {max(times) * 1000:.0f}, stdev {statistics.stdev(times) * 1000:.0f}) x{t / floor_time:.2f}; "
              f"peak {m / 1024:.1f} MiB (min {min(memory) / 1024:.1f}, max {max(memory) / 1024:.1f}) "
              f"x{m / floor_memory:.2f}; median of {len(times)}")


main()
