#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Builds the Windows installer, the portable archive and the source archive with CPack and
checks them under Wine as Windows and a player would meet them, reading the installer's pages
and messages from outside (wintool.exe, as a screen reader reads them) and pressing their
buttons with the pointer:

- the archive holds the program, its licence and the notices; the source archive holds the
  game's source as it is, and Debian's source packages of Qt and of the MinGW-w64 runtime,
  byte for byte as their .dsc files name them, with the change made to Qt;
- the installer and its uninstaller declare DPI awareness in their manifests;
- a silent install puts the files into Program Files, the Start-menu entries with plain
  targets, no desktop shortcut, and the Add/Remove entry with every value of its documented
  type;
- while the installed game runs, a silent install over it and a silent uninstall end with exit
  code 2 and change nothing;
  an uninstall from the Add/Remove entry asks, in Dutch, to close the game, asks again while
  it runs, and goes on once it is closed, leaving nothing;
- over an installed version (made with CPack's own installer script, as the earlier releases
  were), the installer asks in Dutch whether to replace it; answering "Ja" and then
  cancelling leaves that version exactly as it was; answering "Ja" and installing, with the
  desktop shortcut chosen, replaces it and leaves nothing of it;
- every page and message says what it says in Dutch: no text of NSIS's English, no
  "Nullsoft" (the branding line is the game's name and version), and the licence page is
  information with "Volgende", not an agreement to accept;
- the desktop shortcut is offered unchecked;
- a silent uninstall from the entry ends with exit code 0 and leaves nothing behind.

Usage: installer.py BUILD_DIR WORK WINTOOL LAUNCHER...
LAUNCHER is scripts/windows-wine.sh with its folder, as CTest's emulator of this build. The
version and the publisher expected are the package's, read from the build's CPackConfig.cmake.
Screenshots of every page are kept in WORK.
"""

import glob
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import time

import pefile

import harness
from harness import DEADLINE, Findings, fail, wait_until
from packages import check_archive, check_source_archive, cpack_setting
from winedesktop import WineDesktop, arguments

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvant"
PROGRAM_DIR = r"C:\Program Files\Quorvant"
SLUITEN = (368 + 40, 496 + 14)  # the centre of the main window's "Sluiten"
ARCHIVE_FILES = {"quorvant.exe", "LICENSE.txt", "NOTICES.txt"}
INSTALLED_FILES = ARCHIVE_FILES | {"Uninstall.exe"}
MENU_SHORTCUTS = {"Quorvant.lnk": "quorvant.exe", "Quorvant verwijderen.lnk": "Uninstall.exe"}
OLD_VERSION = "0.0.0.1"
# Windows' own answers in a message box; their captions are in the system's language.
IDCANCEL, IDRETRY, IDYES = 2, 4, 6
# What NSIS says in English, which a Dutch page must not say (the GPL's own name aside).
ENGLISH = re.compile(r"\b(Next|Back|Cancel|Install(ing|ation)?|Uninstall|Close|Browse|Welcome|Setup will|Click|"
                     r"I Agree|Agreement|Choose|Components?|Completed|Space (required|available)|Destination|"
                     r"Please|Are you sure|already installed|Show details|Finish)\b")


# --- What the installer shows, read from outside ---------------------------------------------

class Shown:
    """One top-level window as wintool.exe read it: its caption and its visible controls."""

    def __init__(self, top):
        self.pid = top["pid"]
        self.hwnd = top["window"]["hwnd"]
        self.caption = top["window"]["text"].strip()
        self.rect = top["window"]["rect"]
        self.controls = [c for c in top["controls"] if c["visible"]]

    def control(self, control_id, kind=None):
        return next((c for c in self.controls if c["id"] == control_id and (kind is None or c["class"] == kind)), None)

    def text(self, control_id, kind=None):
        found = self.control(control_id, kind)
        return found["text"] if found else None

    @property
    def is_message(self):
        return self.control(0xFFFF, "Static") is not None

    @property
    def message(self):
        return self.text(0xFFFF, "Static")

    @property
    def header(self):
        """The page's title: the header of an inner page, or the big title of the welcome and
        finish pages."""
        return self.text(1037) or self.text(1201)

    def texts(self):
        """Every text the window shows that the installer wrote: not the GPL's own text, and
        not the captions Windows gives a message box's buttons."""
        out = [self.caption]
        for c in self.controls:
            if c["class"].startswith("RichEdit") or (self.is_message and c["class"] == "Button"):
                continue
            out.append(c["text"])
            out.extend(item["text"] for item in c.get("items", []))
        return [t for t in out if t and not t.startswith("\uffff")]


def shown(desktop, wintool):
    code, out = desktop.wine_run([wintool, "windows"])
    start, end = out.find("["), out.rfind("]")
    if code != 0 or start < 0:
        fail(f"wintool could not read the windows ({code}): {out[-500:]}")
    return [Shown(top) for top in json.loads(out[start : end + 1])]


class Installer:
    """The installer's or uninstaller's windows: its wizard and its message boxes."""

    def __init__(self, desktop, wintool, work, caption):
        self.desktop, self.wintool, self.work, self.caption = desktop, wintool, work, caption
        self.seen = []  # every window read, for the check of its language
        self.shots = 0

    def windows(self):
        self.last = shown(self.desktop, self.wintool)
        found = [w for w in self.last if w.caption.startswith(self.caption)]
        self.seen.extend(found)
        return found

    def wait(self, condition, what, timeout=60):
        def found():
            return next((w for w in self.windows() if condition(w)), None)

        def waited():
            return f"{what}; shown: " + "; ".join(f"{w.caption!r} {w.header or w.message!r}" for w in self.last)

        self.last = []
        window = wait_until(found, waited, timeout=timeout)
        self.shots += 1
        # For the record, once the page is drawn whole.
        name = f"{os.path.basename(self.work)}-{self.shots:02d}"
        harness.wait_steady(lambda: self.desktop.screenshot(name), f"the page {window.header or window.caption!r} drawn whole",
                            key=lambda shot: shot.pixels, fatal=False)
        return window

    def page(self, header, timeout=60):
        return self.wait(lambda w: not w.is_message and w.header == header, f"the page {header!r}", timeout)

    def message(self, containing, not_hwnd=None, timeout=60):
        return self.wait(lambda w: w.is_message and containing in w.message and w.hwnd != not_hwnd,
                         f"a message saying {containing!r}", timeout)

    def press(self, window, control_id):
        """A click with the pointer on the control's middle."""
        control = window.control(control_id)
        if control is None:
            fail(f"{window.caption!r} shows no control {control_id}: {[(c['id'], c['text']) for c in window.controls]}")
        left, top, right, bottom = control["rect"]
        subprocess.run(["xdotool", "mousemove", "--sync", str((left + right) // 2), str((top + bottom) // 2),
                        "click", "1"], check=True)


# --- What is installed, read from the Wine prefix ------------------------------------------

def reg_query(desktop, key):
    """The values of a registry key as {name: (type, data)}, or None when it does not exist."""
    code, out = desktop.wine_run(["reg", "query", key])
    if code != 0:
        return None
    values = {}
    for line in out.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = (parts[1], parts[2] if len(parts) == 3 else "")
    return values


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


def shortcut(path):
    """What a .lnk points at, as Explorer reads it (its item list, as Wine writes it: each
    folder's name in the short-name field) and as its link information gives it, and whether
    it names an icon of its own."""
    with open(path, "rb") as f:
        data = f.read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at, items = 0x4C, []
    if flags & 0x1:  # the target's item list
        end = at + 2 + struct.unpack_from("<H", data, at)[0]
        at += 2
        while at < end - 2:
            size = struct.unpack_from("<H", data, at)[0]
            item = data[at + 2 : at + size]
            kind = item[0] if item else 0
            if kind & 0x70 == 0x20:  # a drive: "C:\"
                items.append(item[1 : item.index(b"\0", 1)].decode("cp1252").rstrip("\\"))
            elif kind & 0x70 == 0x30:  # a folder or a file
                items.append(item[12 : item.index(b"\0", 12)].decode("cp1252"))
            at += size
        at = end
    base = None
    if flags & 0x2:  # link information
        base_at = at + struct.unpack_from("<I", data, at + 16)[0]
        base = data[base_at : data.index(b"\0", base_at)].decode("cp1252")
    return "\\".join(items) if items else None, base, bool(flags & 0x40)


def manifest_dpi(exe):
    """The DPI awareness an executable's manifest declares: (dpiAware, dpiAwareness)."""
    pe = pefile.PE(exe)
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []:
        if kind.id != pefile.RESOURCE_TYPE["RT_MANIFEST"]:
            continue
        for name in kind.directory.entries:
            for language in name.directory.entries:
                entry = language.data.struct
                text = pe.get_data(entry.OffsetToData, entry.Size).decode("utf-8", "replace")
                aware = re.search(r"<dpiAware[^>]*>([^<]*)<", text)
                awareness = re.search(r"<dpiAwareness[^>]*>([^<]*)<", text)
                return (aware.group(1).strip() if aware else None, awareness.group(1).strip() if awareness else None)
    return None, None


class Machine:
    """The Wine prefix as Windows keeps it: Program Files, the Start menu, the public desktop
    and the Add/Remove entry."""

    def __init__(self, desktop, prefix):
        self.desktop = desktop
        drive = os.path.join(prefix, "drive_c")
        self.program_dir = os.path.join(drive, "Program Files", "Quorvant")
        self.menu_dir = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Quorvant")
        self.desktop_link = os.path.join(drive, "users", "Public", "Desktop", "Quorvant.lnk")
        self.drive = drive

    def state(self):
        """Everything an installation leaves, with the files' contents, for comparing."""
        files = {}
        for folder in (self.program_dir, self.menu_dir):
            for path in sorted(glob.glob(os.path.join(folder, "*"))):
                with open(path, "rb") as f:
                    files[os.path.relpath(path, self.drive)] = hashlib.sha256(f.read()).hexdigest()
        if os.path.exists(self.desktop_link):
            files["desktop"] = os.path.getsize(self.desktop_link)
        return {"files": files, "entry": reg_query(self.desktop, UNINSTALL_KEY),
                "vendor": reg_query(self.desktop, r"HKLM\Software\Quorvant developers")}

    def leftovers(self):
        left = [path for path in (self.program_dir, self.menu_dir, self.desktop_link) if os.path.exists(path)]
        left += glob.glob(os.path.join(self.drive, "users", "*", "AppData", "Roaming", "Microsoft", "Windows",
                                       "Start Menu", "Programs", "Quorvant"))
        for key in (UNINSTALL_KEY, r"HKLM\Software\Quorvant developers"):
            if reg_query(self.desktop, key) is not None:
                left.append(key)
        return left

    def clear(self):
        """Removes what a run that stopped halfway left, so every run starts from a machine
        without the game."""
        for path in self.leftovers():
            if path.startswith("HKLM"):
                self.desktop.wine_run(["reg", "delete", path, "/f"])
            elif os.path.isdir(path):
                shutil.rmtree(path)
            else:
                os.remove(path)
            print(f"removed what an earlier run left: {path}")

    def wait_for_nothing_left(self):
        """What is left once an uninstaller is done; an uninstaller run in place removes its
        own file a moment after it has ended."""
        wait_until(lambda: not self.leftovers(), "nothing left of the installation", interval=0.5, fatal=False)
        return self.leftovers()


# --- The checks -----------------------------------------------------------------------------

def build_packages(build, work, checks):
    """cpack -G NSIS;ZIP as the preset runs it, and an installer of an earlier release."""
    cpack_dir = os.path.join(work, "cpack")
    with open(os.path.join(work, "cpack.log"), "w") as log:
        result = subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-G", "NSIS;ZIP",
                                 "-B", cpack_dir], cwd=work, stdout=log, stderr=subprocess.STDOUT, check=False)
        # CPack's own installer script, which the releases before this one were made with.
        old = subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-G", "NSIS",
                              "-D", "CPACK_MODULE_PATH=", "-D", "CPACK_POST_BUILD_SCRIPTS=",
                              "-D", f"CPACK_PACKAGE_VERSION={OLD_VERSION}",
                              "-D", f"CPACK_PACKAGE_FILE_NAME=quorvant-{OLD_VERSION}-win64",
                              "-B", os.path.join(work, "cpack-old")],
                             cwd=work, stdout=log, stderr=subprocess.STDOUT, check=False)
    if result.returncode != 0 or old.returncode != 0:
        print(open(os.path.join(work, "cpack.log")).read(), file=sys.stderr)
        fail("cpack failed")
    return cpack_dir


def check_qt_patch(held, checks):
    """The source archive's change made to Qt, which the Windows build alone makes."""
    text = held.get("qt6-base/qt-windows.patch", b"").decode()
    checks.check("+#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)" in text,
                 "the source archive lacks the change made to Qt (qt6-base/qt-windows.patch)")


def check_entry(machine, version, publisher, checks):
    entry = reg_query(machine.desktop, UNINSTALL_KEY) or {}
    print(f"{UNINSTALL_KEY}: " + ", ".join(f"{k}={t}:{v}" for k, (t, v) in sorted(entry.items())))
    size_kib = sum(os.path.getsize(p) for p in glob.glob(os.path.join(machine.program_dir, "*"))) / 1024
    uninstaller = PROGRAM_DIR + r"\Uninstall.exe"
    wanted = {
        "DisplayName": ("REG_SZ", "Quorvant"),
        "DisplayVersion": ("REG_SZ", version),
        "Publisher": ("REG_SZ", publisher),
        "DisplayIcon": ("REG_SZ", PROGRAM_DIR + r"\quorvant.exe"),
        "InstallLocation": ("REG_SZ", PROGRAM_DIR),
        "UninstallString": ("REG_SZ", f'"{uninstaller}" _?={PROGRAM_DIR}'),
        "QuietUninstallString": ("REG_SZ", f'"{uninstaller}" /S _?={PROGRAM_DIR}'),
        "NoModify": ("REG_DWORD", "0x1"),
        "NoRepair": ("REG_DWORD", "0x1"),
    }
    for name, value in wanted.items():
        checks.check(entry.get(name) == value, f"{name} is {entry.get(name)!r}, not {value!r}")
    kind, data = entry.get("EstimatedSize", (None, "0"))
    checks.check(kind == "REG_DWORD" and abs(int(data, 16) - size_kib) <= 4,
                 f"EstimatedSize is {entry.get('EstimatedSize')!r}, not the folder's {size_kib:.0f} KiB as a DWORD")
    checks.check(set(entry) == set(wanted) | {"EstimatedSize"}, f"the entry's values are {sorted(entry)}")
    return entry


def check_shortcuts(machine, checks, desktop_shortcut):
    found = sorted(os.listdir(machine.menu_dir)) if os.path.isdir(machine.menu_dir) else []
    print(f"Start menu, Programs\\Quorvant: {found}")
    checks.check(set(found) == set(MENU_SHORTCUTS), f"the Start-menu entries are {found}")
    links = {os.path.join(machine.menu_dir, name): target for name, target in MENU_SHORTCUTS.items()}
    checks.check(os.path.exists(machine.desktop_link) == desktop_shortcut,
                 f"there is {'no' if desktop_shortcut else 'a'} desktop shortcut")
    if desktop_shortcut:
        links[machine.desktop_link] = "quorvant.exe"
    for link, target in links.items():
        if not os.path.exists(link):
            continue
        items, base, own_icon = shortcut(link)
        wanted = PROGRAM_DIR + "\\" + target
        print(f"{os.path.basename(link)}: item list {items}, link information {base}")
        checks.check(items == wanted and base == wanted, f"{os.path.basename(link)} points at {items} / {base}, not {wanted}")
        # Without an icon of its own a shortcut shows its target's first icon group, MAINICON.
        checks.check(not own_icon, f"{os.path.basename(link)} names an icon other than its target's")


def check_dutch(installer, checks, what):
    texts = {t for window in installer.seen for t in window.texts()}
    english = sorted({m.group(0) for t in texts for m in ENGLISH.finditer(t.replace("GNU General Public License", ""))})
    checks.check(not english, f"{what} says in English: {english}")
    checks.check(not any("Nullsoft" in t for t in texts), f"{what} names Nullsoft")
    print(f"{what}: {len(texts)} texts read, none of them English")


def start_game(desktop):
    game = desktop.wine([PROGRAM_DIR + r"\quorvant.exe"], log="installed-game.log")
    window = desktop.window("Quorvant", game)
    return game, window


def close_game(desktop, game, window, checks):
    desktop.click(window, *SLUITEN)
    checks.check(game.wait(timeout=DEADLINE) == 0, "the installed game did not end with exit code 0")


def main():
    (build, work, wintool), launcher = arguments(__doc__, 3)
    version = cpack_setting(build, "CPACK_PACKAGE_VERSION")
    publisher = cpack_setting(build, "CPACK_PACKAGE_VENDOR")
    source_dir = cpack_setting(build, "CPACK_QUORVANT_SOURCE_DIR")
    checks = Findings()
    os.makedirs(work, exist_ok=True)
    for old in glob.glob(os.path.join(work, "*.png")):
        os.remove(old)

    started = time.monotonic()
    cpack_dir = build_packages(build, work, checks)
    print(f"cpack made the packages in {time.monotonic() - started:.0f} s")
    base = f"quorvant-{version}-win64"
    installer = os.path.join(cpack_dir, base + ".exe")
    old_installer = os.path.join(work, "cpack-old", f"quorvant-{OLD_VERSION}-win64.exe")
    for made in (installer, os.path.join(cpack_dir, base + ".zip"), os.path.join(cpack_dir, f"quorvant-{version}-source.tar")):
        if not os.path.isfile(made):
            fail(f"cpack made no {os.path.basename(made)}: {sorted(os.listdir(cpack_dir))}")
        print(f"built {os.path.basename(made)}: {os.path.getsize(made) / 1e6:.1f} MB")
    zipped_exe = check_archive(os.path.join(cpack_dir, base + ".zip"), base, ARCHIVE_FILES,
                               os.path.join(build, "NOTICES.txt"), checks).get("quorvant.exe", b"")
    check_qt_patch(check_source_archive(os.path.join(cpack_dir, f"quorvant-{version}-source.tar"), version, source_dir,
                                        {"qt6-base", "mingw-w64"}, checks), checks)
    dpi = manifest_dpi(installer)
    print(f"the installer's manifest: dpiAware {dpi[0]}, dpiAwareness {dpi[1]}")
    checks.check(dpi[0] == "true" and dpi[1] == "PerMonitorV2,System", f"the installer declares DPI awareness {dpi}")

    with WineDesktop(launcher, work) as desktop:
        machine = Machine(desktop, os.path.join(launcher[1], "prefix"))
        machine.clear()

        # A silent install.
        code, out = desktop.wine_run([installer, "/S"], timeout=300)
        print(f"silent install: exit code {code}")
        checks.check(code == 0, f"the installer ended with {code}: {out}")
        installed = sorted(os.listdir(machine.program_dir)) if os.path.isdir(machine.program_dir) else []
        print(f"{PROGRAM_DIR}: {installed}")
        checks.check(set(installed) == INSTALLED_FILES, f"installed files are {installed}")
        exe = os.path.join(machine.program_dir, "quorvant.exe")
        if os.path.isfile(exe):
            with open(exe, "rb") as f:
                checks.check(without_stamp(f.read()) == without_stamp(zipped_exe), "the installed quorvant.exe is not the archive's")
        uninstaller_dpi = manifest_dpi(os.path.join(machine.program_dir, "Uninstall.exe"))
        checks.check(uninstaller_dpi == dpi, f"the uninstaller declares DPI awareness {uninstaller_dpi}")
        check_shortcuts(machine, checks, desktop_shortcut=False)
        entry = check_entry(machine, version, publisher, checks)

        # Uninstalling while the game runs: silently it fails and changes nothing ...
        game, window = start_game(desktop)
        print(f"the installed game shows its main window ({desktop.geometry(window)[2]} x {desktop.geometry(window)[3]})")
        before = machine.state()
        code, out = desktop.wine_run([installer, "/S"], timeout=300)
        print(f"silent install over it while the game runs: exit code {code}")
        checks.check(code == 2, f"a silent install while the game runs ended with {code}, not 2")
        checks.check(machine.state() == before, "a silent install while the game runs changed what is installed")
        quiet = entry.get("QuietUninstallString", ("", ""))[1]
        code, out = desktop.wine_run([wintool, "run", quiet])
        print(f"silent uninstall while the game runs: exit code {code}")
        checks.check(code == 2, f"a silent uninstall while the game runs ended with {code}, not 2")
        checks.check(machine.state() == before, "a silent uninstall while the game runs changed what is installed")

        # ... and from the Add/Remove entry it asks to close the game, asks again while it runs,
        # and goes on once it is closed.
        remover = Installer(desktop, wintool, os.path.join(work, "uninstall"), "Quorvant-deïnstallatie")
        uninstall = desktop.wine([wintool, "run", entry.get("UninstallString", ("", ""))[1]], log="uninstall.log")
        confirm = remover.wait(lambda w: not w.is_message and w.control(1) is not None, "the uninstaller's first page")
        checks.check(confirm.text(1) == "&Verwijderen", f"the uninstaller's button is {confirm.text(1)!r}")
        remover.press(confirm, 1)
        asked = remover.message("is nog geopend")
        print(f"uninstall while the game runs asks: {asked.message!r}")
        checks.check(asked.message == "Quorvant is nog geopend. Sluit het spel en probeer het opnieuw.",
                     f"the uninstaller asks {asked.message!r}")
        remover.press(asked, IDRETRY)
        again = remover.message("is nog geopend", not_hwnd=asked.hwnd)
        checks.check(machine.state() == before, "the uninstaller changed what is installed while the game ran")
        close_game(desktop, game, window, checks)
        remover.press(again, IDRETRY)
        done = remover.wait(lambda w: not w.is_message and w.control(1) is not None and w.control(1)["enabled"]
                            and w.control(2) is not None and not w.control(2)["enabled"], "the uninstaller's end")
        remover.press(done, 1)
        code = uninstall.wait(timeout=60)
        left = machine.wait_for_nothing_left()
        print(f"uninstall once the game was closed: exit code {code}; left: {left or 'nothing'}")
        checks.check(code == 0 and not left, f"the uninstaller ended with {code} and left {left}")
        check_dutch(remover, checks, "the uninstaller")

        # An installed version of an earlier release; the upgrade cancelled after "Ja" leaves it.
        code, out = desktop.wine_run([old_installer, "/S"], timeout=300)
        checks.check(code == 0, f"the earlier release's installer ended with {code}: {out}")
        old_state = machine.state()
        checks.check((old_state["entry"] or {}).get("DisplayVersion", ("", ""))[1] == OLD_VERSION,
                     f"the earlier release is not installed: {old_state['entry']}")
        setup = Installer(desktop, wintool, os.path.join(work, "install"), "Quorvant-installatie")
        upgrade = desktop.wine([installer], log="upgrade-cancelled.log")
        asked = setup.message("is al geïnstalleerd")
        print(f"the installer asks: {asked.message!r}")
        checks.check(asked.message.startswith(f"Quorvant {OLD_VERSION} is al geïnstalleerd.")
                     and f"Quorvant {version}" in asked.message, f"the installer asks {asked.message!r}")
        setup.press(asked, IDYES)
        welcome = setup.page("Welkom bij de Quorvant-installatiewizard")
        setup.press(welcome, 1)
        licence = setup.page("Licentie")
        checks.check(licence.text(1) == "&Volgende >", f"the licence page's button is {licence.text(1)!r}")
        bottom = licence.text(1006) or ""
        checks.check("niet te accepteren" in bottom and "moet" not in bottom, f"the licence page says {bottom!r}")
        checks.check(all("Akkoord" not in t and "accepteer" not in t for t in licence.texts()),
                     "the licence page asks to accept")
        checks.check(licence.text(1028) == f"Quorvant {version}", f"the branding line reads {licence.text(1028)!r}")
        setup.press(licence, 1)
        components = setup.page("Onderdelen kiezen")
        items = {i["text"]: i["state_image"] for i in (components.control(1032) or {}).get("items", [])}
        print(f"components: {items}")
        # NSIS's state pictures: 1 unchecked, 2 checked, 5 checked and fixed.
        checks.check(items == {"Quorvant": 5, "Snelkoppeling op het bureaublad": 1},
                     f"the components are {items}, not the game fixed and the desktop shortcut unchecked")
        setup.press(components, 1)
        folder = setup.page("Installatielocatie kiezen")
        checks.check(folder.text(1019) == PROGRAM_DIR, f"the installer proposes {folder.text(1019)!r}")
        setup.press(folder, 2)  # Annuleren
        sure = setup.message("wilt afsluiten")
        setup.press(sure, IDYES)
        code = upgrade.wait(timeout=60)
        print(f"upgrade cancelled after Ja: exit code {code}")
        checks.check(machine.state() == old_state, "the cancelled upgrade changed the installed version: "
                     f"{old_state} became {machine.state()}")
        check_dutch(setup, checks, "the installer, up to the cancel")

        # The upgrade done, with the desktop shortcut chosen.
        upgrade = desktop.wine([installer], log="upgrade.log")
        setup.press(setup.message("is al geïnstalleerd"), IDYES)
        setup.press(setup.page("Welkom bij de Quorvant-installatiewizard"), 1)
        setup.press(setup.page("Licentie"), 1)
        components = setup.page("Onderdelen kiezen")
        # The tree as a player works it from the keyboard: onto the fixed first item, down to the
        # shortcut, and Space to check it.
        left, top, _, _ = components.control(1032)["rect"]
        subprocess.run(["xdotool", "mousemove", "--sync", str(left + 60), str(top + 10), "click", "1"], check=True)
        subprocess.run(["xdotool", "key", "Down", "space"], check=True)
        chosen = setup.wait(lambda w: w.header == "Onderdelen kiezen" and any(
            i["text"] == "Snelkoppeling op het bureaublad" and i["state_image"] == 2
            for i in (w.control(1032) or {}).get("items", [])), "the desktop shortcut chosen")
        setup.press(chosen, 1)
        folder = setup.page("Installatielocatie kiezen")
        checks.check(folder.text(1) == "&Installeren", f"the directory page's button is {folder.text(1)!r}")
        setup.press(folder, 1)
        finish = setup.page("Voltooien van de Quorvant-installatiewizard", timeout=120)
        setup.press(finish, 1)
        code = upgrade.wait(timeout=60)
        installed = sorted(os.listdir(machine.program_dir)) if os.path.isdir(machine.program_dir) else []
        print(f"upgrade: exit code {code}; {PROGRAM_DIR}: {installed}")
        checks.check(code == 0 and set(installed) == INSTALLED_FILES, f"the upgrade ended with {code}, installed {installed}")
        check_shortcuts(machine, checks, desktop_shortcut=True)
        entry = check_entry(machine, version, publisher, checks)
        checks.check(reg_query(desktop, r"HKLM\Software\Quorvant developers") is None,
                     "the earlier release's key Software\\Quorvant developers is left")
        check_dutch(setup, checks, "the installer")

        # A silent uninstall from the entry leaves nothing.
        code, out = desktop.wine_run([wintool, "run", entry.get("QuietUninstallString", ("", ""))[1]])
        left = machine.wait_for_nothing_left()
        print(f"silent uninstall: exit code {code}; left: {left or 'nothing'}")
        checks.check(code == 0 and not left, f"the silent uninstall ended with {code} and left {left}")
    checks.conclude("the installer, the archives and the uninstaller work under Wine as they should")


main()
