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

import collections
import os
import sys
import tempfile

import harness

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
    game, app, main = harness.start_game(desktop, exe, env=env)
    try:
        harness.wait_until(lambda: harness.client("Quorvant", (461, 556)), "the main window on the X server")
        press = lambda name, root=main: harness.press(harness.control(root, name, "push button"))  # noqa: E731

        # Twelve rows of one guess reveal the code; a message on the way ("Goed!") is closed.
        code = harness.control(main, "Code positie 1", "text")
        for row in range(1, 13):
            press("Geef een beoordeling")
            harness.close_result_message(app, row)
            if harness.text_of(code).strip():
                break  # found at once: one game in 20736
        harness.wait_until(lambda: harness.text_of(code).strip(), "the revealed code")
        # One press at a time: Qt presses a button some while after the action.
        for position, marking in ((2, "gemarkeerd"), (3, "gemarkeerd"), (3, "vastgezet")):
            cell = harness.control(main, f"Invoer positie {position}", "text")
            press(f"Markering positie {position}")
            harness.wait_until(lambda: harness.fresh(cell).description == marking, f"input position {position} {marking}")
        press("Elimineer")
        notepad = harness.wait_until(lambda: harness.find(app, name="Elimineer...", showing=True), "the notepad")
        press("A naar In", notepad)
        press("B naar Uit", notepad)
        moved = [n for n in harness.walk(notepad) if n.description in ("In, rij A", "Uit, rij B")]
        harness.wait_until(lambda: [harness.fresh(n).name for n in moved] == ["A", "B"], "A in In and B in Uit")
        # Every text measured, and where it stands: read before the screenshot, which waits for them.
        places = []
        for what, key, value, inset in TEXTS:
            root = notepad if what.startswith("notepad") else main
            node = harness.wait_until(lambda: next((n for n in harness.walk(root) if getattr(n, key) == value), None), what)
            left, top, width, height = harness.box(node)
            shown = harness.text_of(node)
            places.append((what, (left + inset, top + inset, width - 2 * inset, height - 2 * inset),
                           node.name if shown is None else shown))

        # The program has set every text; the screenshot is the first that shows ink in all their
        # places, so none is measured before it is drawn. Where one stays without ink (a text the
        # dark desktop hides), the last screenshot is measured, and says so.
        def drawn():
            shot = harness.Screenshot()
            return shot if all(text_contrast(shot, place)[0] > 1.2 for _, place, _ in places) else None

        shot = harness.wait_until(drawn, "every text drawn", fatal=False) or harness.Screenshot()
        if shots:
            shot.save(os.path.join(shots, f"palette-{label}.png"))
        measured = {what: (*text_contrast(shot, place), shown) for what, place, shown in places}
        if harness.find_all(harness.fresh(app), name="Quorvant", role="dialog", showing=True):
            harness.fail("a message is open over the texts measured")

        # The whole help text selected: its selection colour is the desktop's. Measured once the
        # program holds the selection and has drawn it in a colour the text did not show before.
        press("Info")
        info = harness.wait_until(lambda: harness.find(app, name="Informatie...", showing=True), "the information window")
        help_text = harness.find(info, role="text")
        harness.click(help_text)
        harness.wait_until(lambda: harness.has_state(help_text, "focused"),
                           "the help text focused by the click")
        place = harness.box(help_text)
        before = set(harness.Screenshot().region(place))
        harness.run("xdotool", "key", "ctrl+a")
        length = harness.fresh(help_text).queryText().characterCount
        harness.wait_until(lambda: harness.fresh(help_text).queryText().getSelection(0) == (0, length),
                           "the whole help text selected by ctrl+a")

        def selection_drawn():
            pixels = harness.Screenshot().region(place)
            new = collections.Counter(p for p in pixels if p not in before)
            return pixels if new and new.most_common(1)[0][1] > 1000 else None

        pixels = harness.wait_until(selection_drawn, "the selection drawn")
        selected = sum(p == SELECTION for p in pixels)
        press("Sluiten", info)
        desktop.check_running(game)
        return measured, selected
    finally:
        game.terminate()
        game.wait()


def main():
    if len(sys.argv) not in (2, 3):
        harness.fail(__doc__)
    exe = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) == 3 else None
    for tool in harness.missing_tools("openbox", "xdotool", "import", "convert", "xwininfo", "xprop"):
        harness.skip(f"{tool} is not installed")
    findings = harness.Findings()
    # One desktop for both: a process reaches one accessibility bus only.
    with tempfile.TemporaryDirectory() as config, harness.Desktop(window_manager=harness.Openbox()) as desktop:
        kdeglobals(config)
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
