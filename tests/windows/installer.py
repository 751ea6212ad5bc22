#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Builds the Windows installer and the portable archive with CPack and checks them under Wine
as Windows would see them: the installer run silently (/S) puts the game into Program Files,
a Start-menu entry for it and an entry under Add/Remove Programs with the version and the
publisher; the installed game starts; the uninstaller, run silently as Add/Remove Programs runs
it, leaves nothing behind. The archive holds the program and its licence, nothing else.

Usage: installer.py BUILD_DIR WORK LAUNCHER...
LAUNCHER is scripts/windows-wine.sh with its folder, as CTest's emulator of this build. The
version and the publisher expected are the package's, read from the build's CPackConfig.cmake.
"""

import glob
import os
import re
import struct
import subprocess
import sys
import time
import zipfile

from harness import Findings, fail
from winedesktop import WineDesktop

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvant"
SLUITEN = (368 + 40, 496 + 14)  # the centre of the main window's "Sluiten"
ARCHIVE_FILES = {"quorvant.exe", "LICENSE.txt"}


def reg_query(desktop, key):
    """The values of a registry key as {name: data}, or None when the key does not exist."""
    code, out = desktop.wine_run(["reg", "query", key])
    if code != 0:
        return None
    values = {}
    for line in out.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2] if len(parts) == 3 else ""
    return values


def cpack_setting(build, name):
    """A value CMake wrote into the build's CPack configuration."""
    with open(os.path.join(build, "CPackConfig.cmake")) as f:
        match = re.search(r'^set\(' + name + r' "([^"]*)"\)', f.read(), re.M)
    if not match:
        fail(f"{name} is not in {build}/CPackConfig.cmake")
    return match.group(1)


def without_stamp(exe):
    """The executable with its header's time stamp and checksum zeroed: strip writes the time of
    each stripping there, so CPack's two stripped copies differ in those bytes alone."""
    if len(exe) < 0x40:
        return exe
    header = struct.unpack_from("<I", exe, 0x3C)[0]  # the PE header's offset
    data = bytearray(exe)
    data[header + 8 : header + 12] = bytes(4)  # TimeDateStamp
    data[header + 24 + 64 : header + 24 + 68] = bytes(4)  # CheckSum, in the optional header
    return bytes(data)


def shortcut_target(path):
    """The local path a .lnk points at, and whether it names an icon of its own."""
    with open(path, "rb") as f:
        data = f.read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # an ID list of the target
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if not flags & 0x2:  # no link information
        return None, bool(flags & 0x40)
    base_at = at + struct.unpack_from("<I", data, at + 16)[0]
    base = data[base_at : data.index(b"\0", base_at)].decode("cp1252")
    return base, bool(flags & 0x40)


def main():
    if len(sys.argv) < 5:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    build, work = sys.argv[1:3]
    launcher = sys.argv[3:]
    version = cpack_setting(build, "CPACK_PACKAGE_VERSION")
    publisher = cpack_setting(build, "CPACK_PACKAGE_VENDOR")
    checks = Findings()
    os.makedirs(work, exist_ok=True)

    cpack_dir = os.path.join(work, "cpack")
    with open(os.path.join(work, "cpack.log"), "w") as log:
        result = subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-G", "NSIS;ZIP",
                                 "-B", cpack_dir], cwd=work, stdout=log, stderr=subprocess.STDOUT, check=False)
    if result.returncode != 0:
        print(open(os.path.join(work, "cpack.log")).read(), file=sys.stderr)
        fail("cpack -G NSIS;ZIP failed")
    base = f"quorvant-{version}-win64"
    installer = os.path.join(cpack_dir, base + ".exe")
    archive = os.path.join(cpack_dir, base + ".zip")
    for made in (installer, archive):
        if not os.path.isfile(made):
            fail(f"cpack made no {os.path.basename(made)}: {sorted(os.listdir(cpack_dir))}")
        print(f"built {os.path.basename(made)}: {os.path.getsize(made) / 1e6:.1f} MB")

    with zipfile.ZipFile(archive) as z:
        names = [n for n in z.namelist() if not n.endswith("/")]
        print(f"archive: {names}")
        checks.check({n.split("/", 1)[-1] for n in names} == ARCHIVE_FILES and all(n.startswith(base + "/") for n in names),
                     f"the archive holds {names}, not {sorted(ARCHIVE_FILES)} in {base}/")
        zipped_exe = z.read(base + "/quorvant.exe") if base + "/quorvant.exe" in names else b""

    with WineDesktop(launcher, work) as desktop:
        prefix = os.path.join(launcher[1], "prefix")
        program_dir = os.path.join(prefix, "drive_c", "Program Files", "Quorvant")
        menu_dir = os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                "Quorvant")
        if os.path.exists(program_dir) or reg_query(desktop, UNINSTALL_KEY) is not None:
            fail(f"Quorvant is installed in {prefix} already (a run that stopped halfway?): nothing to compare")

        started = time.monotonic()
        code, out = desktop.wine_run([installer, "/S"], timeout=300)
        print(f"silent install: exit code {code} after {time.monotonic() - started:.1f} s")
        checks.check(code == 0, f"the installer ended with {code}: {out}")

        installed = sorted(os.listdir(program_dir)) if os.path.isdir(program_dir) else []
        print(f"C:\\Program Files\\Quorvant: {installed}")
        checks.check(set(installed) == ARCHIVE_FILES | {"Uninstall.exe"}, f"installed files are {installed}")
        exe = os.path.join(program_dir, "quorvant.exe")
        if os.path.isfile(exe):
            with open(exe, "rb") as f:
                same = without_stamp(f.read()) == without_stamp(zipped_exe)
            checks.check(same, "the installed quorvant.exe is not the archive's")

        shortcuts = sorted(os.listdir(menu_dir)) if os.path.isdir(menu_dir) else []
        print(f"Start menu, Programs\\Quorvant: {shortcuts}")
        checks.check("Quorvant.lnk" in shortcuts, "no Start-menu entry Quorvant")
        if "Quorvant.lnk" in shortcuts:
            target, own_icon = shortcut_target(os.path.join(menu_dir, "Quorvant.lnk"))
            print(f"Quorvant.lnk: target {target}, {'an icon of its own' if own_icon else 'the icon of its target'}")
            checks.check(target is not None and target.lower() == r"c:\program files\quorvant\quorvant.exe",
                         f"the shortcut points at {target}")
            # Without an icon of its own a shortcut shows its target's first icon group, MAINICON.
            checks.check(not own_icon, "the shortcut names an icon other than the program's own")

        entry = reg_query(desktop, UNINSTALL_KEY) or {}
        print(f"{UNINSTALL_KEY}: " + ", ".join(f"{k}={v}" for k, v in sorted(entry.items())))
        wanted = {
            "DisplayName": "Quorvant",
            "DisplayVersion": version,
            "Publisher": publisher,
            "UninstallString": '"C:\\Program Files\\Quorvant\\Uninstall.exe"',
            "DisplayIcon": "C:\\Program Files\\Quorvant\\quorvant.exe",
        }
        for name, value in wanted.items():
            checks.check(entry.get(name) == value, f"{name} is {entry.get(name)!r}, not {value!r}")

        # The installed game, started as from its shortcut, and ended by its own "Sluiten".
        game = desktop.wine([r"C:\Program Files\Quorvant\quorvant.exe"], log="installed-game.log")
        window = desktop.window("Quorvant", game)
        print(f"the installed game shows its main window ({desktop.geometry(window)[2]} x {desktop.geometry(window)[3]})")
        desktop.click(window, *SLUITEN)
        checks.check(game.wait(timeout=30) == 0, "the installed game did not end with exit code 0")

        # As Add/Remove Programs does: the uninstall string, silently. The uninstaller copies itself
        # to a temporary folder and runs from there, so the first process returns at once.
        uninstall = entry.get("UninstallString", "").strip('"')
        code, out = desktop.wine_run([uninstall, "/S"]) if uninstall else (None, "")
        checks.check(code == 0, f"the uninstaller ended with {code}: {out}")

        def leftovers():
            left = [path for path in (program_dir, menu_dir) if os.path.exists(path)]
            left += glob.glob(os.path.join(prefix, "drive_c", "users", "*", "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                                           "Programs", "Quorvant"))
            for key in (UNINSTALL_KEY, r"HKLM\Software\Quorvant developers\Quorvant",
                        r"HKLM\Software\Quorvant developers"):
                if reg_query(desktop, key) is not None:
                    left.append(key)
            return left

        # The uninstaller's copy works on after the first process has returned.
        deadline = time.monotonic() + 120
        while (left := leftovers()) and time.monotonic() < deadline:
            time.sleep(1)
        print(f"left after uninstalling: {left or 'nothing'}")
        checks.check(not left, f"the uninstaller left {left}")
    checks.conclude("the installer and the archive work under Wine as they should")


main()
