#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Plays the real quorvant on a private X server through the AT-SPI bus, as a screen reader
user does, and checks what the bus reports: every visible control says something, the score
digits and the count of the next row, a score digit whole in its extent on screen, a notepad letter
in its new place, an input cell's marking.
Usage: screen-reader.py QUORVANT"""

import os
import re
import subprocess
from collections import Counter
import sys

sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bus  # noqa: E402
from scoring import still_possible  # noqa: E402


def fresh(node):
    """The node as the program reports it now, not as this process last cached it."""
    node.clearCache()
    return node


def click(desktop, node):
    """A left click in the middle of `node`, by the X pointer (labels have no action)."""
    import pyatspi

    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], env=desktop.env, check=True)


# A pixel is ink when a quarter or more of it is covered: thin strokes of a small serif digit
# (the "1"'s foot) are drawn in grey, never darker than mid-grey, so a mid-grey cut would miss them.
INK_COVERAGE = 0.25


def dark_columns(pixels_txt):
    """The x of every pixel of ink in ImageMagick's txt: dump of an image, against its ground
    (the luminance most of its pixels have)."""
    pixels = []
    for line in pixels_txt.splitlines():
        m = re.match(r"(\d+),(\d+): \((\d+),(\d+),(\d+)", line)
        if m:
            pixels.append((int(m[1]), 0.299 * int(m[3]) + 0.587 * int(m[4]) + 0.114 * int(m[5])))
    if not pixels:
        return set()
    ground = Counter(round(lum) for _, lum in pixels).most_common(1)[0][0]
    return {x for x, lum in pixels if lum < ground * (1 - INK_COVERAGE)}


def check_digit_whole(desktop, label, check):
    """`label`'s text, drawn black, leaves as wide an ink in its screen extent as drawn apart."""
    import pyatspi

    text = label.name
    box = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    font = subprocess.run(["fc-match", "-f", "%{file}", "Times New Roman:bold"], capture_output=True, text=True,
                          check=True).stdout
    alone = subprocess.run(["convert", "-font", font, "-pointsize", "16", f"label:{text}",
                            "-threshold", f"{100 * (1 - INK_COVERAGE):g}%", "-trim", "-format", "%w", "info:"], capture_output=True, text=True, check=True).stdout
    # A margin round the extent, so ink outside it would be seen as well.
    margin = 6
    shot = subprocess.run(["import", "-window", "root", "-crop",
                           f"{box.width + 2 * margin}x{box.height + 2 * margin}+{box.x - margin}+{box.y - margin}",
                           "txt:-"], env=desktop.env, capture_output=True, text=True, check=True).stdout
    columns = sorted(x - margin for x in dark_columns(shot))
    ink = columns[-1] - columns[0] + 1 if columns else 0
    print(f"black digit {text!r}: extent x {box.x}, {box.width} wide; ink from {columns[:1]} to {columns[-1:]} "
          f"in it, {ink} px; {alone} px drawn apart in {os.path.basename(font)}")
    check(text.isdigit(), f"the black digit reads {text!r}")
    check(bool(columns) and columns[0] >= 0 and columns[-1] < box.width,
          f"the ink of {text!r} runs outside its extent of {box.width} px: columns {columns}")
    check(ink >= int(alone) - 1, f"{text!r} shows {ink} px of ink in its extent of {box.width} px, "
          f"but is {alone} px wide drawn whole: it is cut off")


def main():
    if len(sys.argv) != 2:
        bus.fail(__doc__)
    exe = sys.argv[1]
    for tool in ("xdotool", "import", "convert", "fc-match"):
        if subprocess.run(["sh", "-c", f"command -v {tool}"], capture_output=True).returncode != 0:
            bus.skip(f"{tool} is not installed")
    findings = bus.Findings()
    check = findings.check

    with bus.Desktop() as desktop:
        import pyatspi

        # Registered before the program starts, so its bridge sends these from the beginning.
        renamed = []  # (description, new name) of every accessible-name change heard

        def heard(event):
            # The bus hands the new name over as the renamed object itself or as its text.
            new_name = event.any_data if isinstance(event.any_data, str) else event.any_data.name
            renamed.append((event.source.description, new_name))

        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
        quorvant = desktop.start([exe])
        app = desktop.application("Quorvant", process=quorvant)
        main_window = bus.wait_until(lambda: bus.find(app, name="Quorvant", role="frame", showing=True),
                                     "the main window")

        def by_description(root, description):
            return bus.wait_until(lambda: next((n for n in bus.walk(root) if n.description == description), None),
                                  f"the control described {description!r}")

        def named(root, name, role):
            return bus.wait_until(lambda: bus.find(root, name=name, role=role), f"{role} {name!r}")

        # 1. Every visible control has a role and says something: a name, a text or, for a
        #    blank label, what it stands for. A bevel, a frame line round the logo, is an empty frame.
        def check_every_control_says_something(window, bevels_expected):
            silent, seen, bevels = [], 0, 0
            for node in bus.walk(window):
                if node is window or not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                seen += 1
                role = node.getRoleName()
                says = node.name.strip() or (bus.text_of(node) or "").strip() or node.description.strip()
                if role == "frame" and node.childCount == 0 and not says:
                    bevels += 1
                elif role in ("", "unknown", "invalid") or not says:
                    silent.append(bus.describe(node))
            print(f"{window.name}: {seen} visible controls, {bevels} of them bevels")
            check(bevels == bevels_expected, f"{window.name}: {bevels} empty frames, not {bevels_expected}")
            check(not silent, f"{window.name}: controls with no role or nothing to say: " + "; ".join(silent))

        check_every_control_says_something(main_window, 1)

        # 2. One scored row, pressed through the action interface; the input row shows ABCD.
        guess = "".join(bus.text_of(named(main_window, f"Invoer positie {k}", "text")) for k in range(1, 5))
        check(guess == "ABCD", f"input row reads {guess!r}")
        bus.press(named(main_window, "Geef een beoordeling", "push button"))
        black_label = by_description(main_window, "zwart, rij 1")
        white_label = by_description(main_window, "wit, rij 1")
        bus.wait_until(lambda: fresh(black_label).name.strip() != "", "the black score of row 1")
        found = bus.find(app, name="Goed!", showing=True)
        if found is not None:  # one game in 20736 hides ABCD itself
            bus.press(named(found, "Sluiten", "push button"))
        black, white = fresh(black_label).name, fresh(white_label).name
        print("score label:", bus.describe(black_label))
        print("score label:", bus.describe(white_label))
        check(black.isdigit() and white.isdigit() and int(black) + int(white) <= 4,
              f"scores read {black!r} black, {white!r} white")
        count = named(main_window, "Aantal rij 2", "text")
        print("count:", bus.describe(count))
        if black.isdigit() and white.isdigit():
            expected = still_possible(guess, int(black), int(white))
            check(bus.text_of(fresh(count)) == str(expected),
                  f"count beside row 2 reads {bus.text_of(count)!r}, {expected} codes fit {black}/{white}")
        cells = [bus.text_of(named(main_window, f"Rij 1 positie {k}", "text")) for k in range(1, 5)]
        check("".join(cells) == guess, f"row 1 reads {cells}")

        # 3. The black digit of row 1 stands whole in its on-screen extent: the ink of its
        #    pixels is as wide as the same digit drawn apart, in the font fontconfig gives for
        #    the layout's Times New Roman bold at 16 px, so its box does not cut it off.
        check_digit_whole(desktop, fresh(black_label), check)

        # 4. A notepad move: "Elimineer", then a click on the middle C moves it to "Uit";
        #    the button "D naar In" moves D to "In".
        bus.press(named(main_window, "Elimineer", "push button"))
        notepad = bus.wait_until(lambda: bus.find(app, name="Elimineer...", showing=True), "the notepad")
        check_every_control_says_something(notepad, 0)
        middle_c = by_description(notepad, "midden, rij C")
        check(fresh(middle_c).name == "C", f"middle of row C reads {middle_c.name!r} before the move")
        click(desktop, middle_c)
        out_c = by_description(notepad, "Uit, rij C")
        bus.wait_until(lambda: fresh(out_c).name == "C", "C in the Uit column")
        bus.press(named(notepad, "D naar In", "push button"))
        in_d = by_description(notepad, "In, rij D")
        bus.wait_until(lambda: fresh(in_d).name == "D", "D in the In column")
        row_c = [by_description(notepad, f"{place}, rij C") for place in ("In", "midden", "Uit")]
        for node in row_c:
            print("notepad row C:", bus.describe(fresh(node)))
        check([n.name for n in row_c] == ["", "", "C"], f"row C reads {[n.name for n in row_c]}")
        check(fresh(by_description(notepad, "midden, rij D")).name == "", "D is still in the middle")

        # 5. A Vast press marks position 1; the cell says so in its description.
        cell = named(main_window, "Invoer positie 1", "text")
        check(fresh(cell).description == "los", f"input cell 1 starts {cell.description!r}")
        bus.press(named(main_window, "Markering positie 1", "push button"))
        bus.wait_until(lambda: fresh(cell).description == "gemarkeerd", "input cell 1 marked")
        print("input cell:", bus.describe(cell))

        # 6. The screen reader heard each new text as a name change of its label.
        bus.pump(0.5)
        for change in (("zwart, rij 1", black), ("wit, rij 1", white), ("Uit, rij C", "C"), ("midden, rij C", ""),
                       ("In, rij D", "D")):
            check(change in renamed, f"no name change {change} heard; heard {renamed}")
        desktop.check_running(quorvant)

    findings.conclude("the bus reports every checked control as expected")


if __name__ == "__main__":
    main()
