#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Checks that the real quorvant stays readable on a dark desktop: every kind of text of the main
window and the notepad has, in a screenshot, at least the contrast it has on a light one.
Usage: palette.py QUORVANT [SHOTS_FOLDER]   (the two screenshots are kept there when given)

The dark desktop is Qt's own KDE platform theme with the colours of a dark colour scheme in the
kdeglobals file it reads, as a Plasma session set to a dark scheme gives it; the light one is a
desktop without a theme. The same game is played on both through the AT-SPI bus: a scored row,
each Markering colour in the input row, the code revealed, a notepad letter in each column. The
help text's selection, which takes the desktop's own colours, shows that the dark theme reached
the program. Exit 77 only when the X tools or the bus packages are missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bus  # noqa: E402
import wm  # noqa: E402

# A dark scheme's colours (red, green, blue) as kdeglobals holds them.
DARK_SCHEME = {
    "Colors:Window": {"BackgroundNormal": (49, 54, 59), "ForegroundNormal": (239, 240, 241)},
    "Colors:Button": {"BackgroundNormal": (49, 54, 59), "ForegroundNormal": (239, 240, 241)},
    "Colors:View": {"BackgroundNormal": (35, 38, 41), "ForegroundNormal": (239, 240, 241)},
    "Colors:Selection": {"BackgroundNormal": (61, 174, 233), "ForegroundNormal": (239, 240, 241)},
}
SELECTION = DARK_SCHEME["Colors:Selection"]["BackgroundNormal"]

# The texts measured, by their accessible description or name, and how far inside their box the
# text stands clear of a frame (edit boxes have a sunken border of two pixels).
TEXTS = [
    ("black score digit, row 1", "description", "zwart, rij 1", 0),
    ("white score digit, row 1", "description", "wit, rij 1", 0),
    ("count, row 1", "name", "Aantal rij 1", 2),
    ("count, row 2", "name", "Aantal rij 2", 2),
    ("board letter, row 1", "name", "Rij 1 positie 1", 2),
    ("row number", "name", "12", 0),
    ("input letter, Los", "name", "Invoer positie 1", 2),
    ("input letter, Gemarkeerd", "name", "Invoer positie 2", 2),
    ("input letter, Vastgezet", "name", "Invoer positie 3", 2),
    ("revealed code letter", "name", "Code positie 1", 2),
    ("button caption", "name", "Geef een beoordeling", 3),
    ("notepad heading", "name", "In                 Uit", 0),
    ("notepad letter, In", "description", "In, rij A", 0),
    ("notepad letter, middle", "description", "midden, rij C", 0),
    ("notepad letter, Uit", "description", "Uit, rij B", 0),
]


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """The contrast ratio of two colours, 1 (none) to 21 (black on white)."""
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def text_contrast(shot, box):
    """(contrast, text colour, ground colour) of the text in `box`: the ground is the box's most
    common colour, the text the colour that stands out from it most."""
    pixels = shot.region(box)
    ground = max(set(pixels), key=pixels.count)
    ink = max(set(pixels), key=lambda p: contrast(p, ground))
    return contrast(ink, ground), ink, ground


def kdeglobals(folder):
    with open(os.path.join(folder, "kdeglobals"), "w") as f:
        for group, keys in DARK_SCHEME.items():
            f.write(f"[{group}]\n" + "".join(f"{k}={','.join(map(str, v))}\n" for k, v in keys.items()) + "\n")


def play_and_measure(desktop, exe, env, label, shots):
    """Starts the game on `desktop` with `env`, brings every kind of text on screen and measures
    it: {text: (contrast, ink, ground)}, and the pixels of the theme's selection colour in the
    selected help text. The game is ended again."""
    game = desktop.start([exe], env=env)
    try:
        app = desktop.application("Quorvant", process=game)
        main = bus.wait_until(lambda: bus.find(app, name="Quorvant", role="frame", showing=True), "the main window")
        x_main = bus.wait_until(lambda: wm.client("Quorvant", (461, 556)), "the main window on the X server")
        controls = wm.Controls(app, x_main)
        press = lambda name, root=main: bus.press(controls.named(name, "push button", root=root))  # noqa: E731

        def close_messages():
            for message in bus.find_all(app, name="Quorvant", role="dialog", showing=True):
                bus.press(controls.named("Sluiten", "push button", root=message))
                bus.wait_until(lambda: not bus.find_all(app, name="Quorvant", role="dialog", showing=True),
                               "the message to close")

        # Twelve rows of one guess reveal the code; a message on the way ("Goed!") is closed.
        blacks = {n.description: n for n in bus.walk(main) if n.description.startswith("zwart, rij ")}
        code = controls.named("Code positie 1", "text")
        for row in range(1, 13):
            black = blacks[f"zwart, rij {row}"]
            press("Geef een beoordeling")
            bus.wait_until(lambda: black.clearCache() or black.name.strip(), f"row {row}'s score")
            bus.pump(0.3)  # a message opens right after the score is written
            close_messages()
            if bus.text_of(code).strip():
                break  # found at once: one game in 20736
        bus.wait_until(lambda: bus.text_of(code).strip(), "the revealed code")
        # One press at a time: Qt presses a button some while after the action.
        for position, marking in ((2, "gemarkeerd"), (3, "gemarkeerd"), (3, "vastgezet")):
            cell = controls.named(f"Invoer positie {position}", "text")
            press(f"Markering positie {position}")
            bus.wait_until(lambda: cell.clearCache() or cell.description == marking,
                           f"input position {position} {marking}")
        press("Elimineer")
        notepad = bus.wait_until(lambda: bus.find(app, name="Elimineer...", showing=True), "the notepad")
        press("A naar In", notepad)
        press("B naar Uit", notepad)
        moved = [n for n in bus.walk(notepad) if n.description in ("In, rij A", "Uit, rij B")]
        bus.wait_until(lambda: [n.clearCache() or n.name for n in moved] == ["A", "B"], "A in In and B in Uit")
        time.sleep(0.5)
        shot = wm.Screenshot()
        if shots:
            wm.run("import", "-window", "root", os.path.join(shots, f"palette-{label}.png"))
        measured = {}
        for what, key, value, inset in TEXTS:
            root = notepad if what.startswith("notepad") else main
            node = bus.wait_until(lambda: next((n for n in bus.walk(root) if getattr(n, key) == value), None), what)
            left, top, width, height = controls.box(node)
            node.clearCache()
            shown = bus.text_of(node)
            measured[what] = (*text_contrast(shot, (left + inset, top + inset, width - 2 * inset, height - 2 * inset)),
                              node.name if shown is None else shown)

        # The whole help text selected: its selection colour is the desktop's.
        press("Info")
        info = bus.wait_until(lambda: bus.find(app, name="Informatie...", showing=True), "the information window")
        help_text = bus.find(info, role="text")
        controls.click(help_text)
        wm.run("xdotool", "key", "ctrl+a")
        time.sleep(0.5)
        selected = sum(p == SELECTION for p in wm.Screenshot().region(controls.box(help_text)))
        press("Sluiten", info)
        desktop.check_running(game)
        return measured, selected
    finally:
        game.terminate()
        game.wait()


def main():
    if len(sys.argv) not in (2, 3):
        bus.fail(__doc__)
    exe = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) == 3 else None
    for tool in ("openbox", "xdotool", "import", "xwininfo", "xprop"):
        if shutil.which(tool) is None:
            bus.skip(f"{tool} is not installed")
    findings = wm.Checks()
    # One desktop for both: a process reaches one accessibility bus only.
    with tempfile.TemporaryDirectory() as config, bus.Desktop() as desktop:
        kdeglobals(config)
        desktop.spawn("openbox", ["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        bus.wait_until(lambda: wm.prop("root", "_NET_SUPPORTING_WM_CHECK"), "openbox to manage the screen")
        light, light_selected = play_and_measure(desktop, exe, {"QT_QPA_PLATFORMTHEME": None}, "light", shots)
        dark, dark_selected = play_and_measure(
            desktop, exe, {"QT_QPA_PLATFORMTHEME": "kde", "KDE_SESSION_VERSION": "5", "XDG_CONFIG_HOME": config,
                           "XDG_CONFIG_DIRS": config}, "dark", shots)
    findings.expect(dark_selected > 100 and light_selected == 0,
                    f"the dark theme reached the program: {dark_selected} pixels of its selection colour "
                    f"{SELECTION} in the selected help text ({light_selected} on the light desktop)")
    for what, *_ in TEXTS:
        (lc, link, lground, ltext), (dc, dink, dground, dtext) = light[what], dark[what]
        # Each game hides its own code, so a score, a count or the code may read differently on the
        # two desktops; another string's most contrasting pixel differs by its antialiasing, by up
        # to a few per cent of contrast.
        share = 0.95 if ltext == dtext else 0.90
        findings.expect(dc >= share * lc and dc > 1.2,
                        f"{what}: contrast {dc:.2f} on the dark desktop ({dink} on {dground}, {dtext!r}), "
                        f"{lc:.2f} on the light one ({link} on {lground}, {ltext!r})")
    findings.conclude("quorvant keeps its texts' contrast on a dark desktop")


if __name__ == "__main__":
    main()
