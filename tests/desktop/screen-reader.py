#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Plays the real quorvant on a private X server through the AT-SPI bus, as a screen reader
user does, and checks what the bus reports: every visible control says something, the score
digits and the count of the next row, a score digit whole in its extent on screen, a notepad letter
in its new place, an input cell's marking.
Usage: screen-reader.py QUORVANT"""

import os
import subprocess
from collections import Counter
import sys

import harness
from harness import fresh
from scoring import still_possible


# A pixel is ink when a quarter or more of it is covered: thin strokes of a small serif digit
# (the "1"'s foot) are drawn in grey, never darker than mid-grey, so a mid-grey cut would miss them.
INK_COVERAGE = 0.25


def dark_columns(shot, box):
    """The x, from the left of `box`, of every pixel of ink in that part of the screenshot,
    against its ground (the luminance most of its pixels have)."""
    left, _, width, _ = box
    pixels = [(i % width, 0.299 * r + 0.587 * g + 0.114 * b) for i, (r, g, b) in enumerate(shot.region(box))]
    if not pixels:
        return set()
    ground = Counter(round(lum) for _, lum in pixels).most_common(1)[0][0]
    return {x for x, lum in pixels if lum < ground * (1 - INK_COVERAGE)}


def check_digit_whole(label, check):
    """`label`'s text, drawn black, leaves as wide an ink in its screen extent as drawn apart."""
    text = label.name
    x, y, width, height = harness.box(label)
    font = subprocess.run(["fc-match", "-f", "%{file}", "Times New Roman:bold"], capture_output=True, text=True,
                          check=True).stdout
    alone = subprocess.run(["convert", "-font", font, "-pointsize", "16", f"label:{text}",
                            "-threshold", f"{100 * (1 - INK_COVERAGE):g}%", "-trim", "-format", "%w", "info:"], capture_output=True, text=True, check=True).stdout
    # A margin round the extent, so ink outside it would be seen as well.
    margin = 6
    around = (x - margin, y - margin, width + 2 * margin, height + 2 * margin)
    columns = sorted(column - margin for column in dark_columns(harness.Screenshot(), around))
    ink = columns[-1] - columns[0] + 1 if columns else 0
    print(f"black digit {text!r}: extent x {x}, {width} wide; ink from {columns[:1]} to {columns[-1:]} "
          f"in it, {ink} px; {alone} px drawn apart in {os.path.basename(font)}")
    check(text.isdigit(), f"the black digit reads {text!r}")
    check(bool(columns) and columns[0] >= 0 and columns[-1] < width,
          f"the ink of {text!r} runs outside its extent of {width} px: columns {columns}")
    check(ink >= int(alone) - 1, f"{text!r} shows {ink} px of ink in its extent of {width} px, "
          f"but is {alone} px wide drawn whole: it is cut off")


def main():
    if len(sys.argv) != 2:
        harness.fail(__doc__)
    exe = sys.argv[1]
    for tool in harness.missing_tools("xdotool", "import", "convert", "fc-match"):
        harness.skip(f"{tool} is not installed")
    findings = harness.Findings()
    check = findings.check

    with harness.Desktop() as desktop:
        import pyatspi

        # Registered before the program starts, so its bridge sends these from the beginning.
        renamed = []  # (description, new name) of every accessible-name change heard

        def heard(event):
            # The bus hands the new name over as the renamed object itself or as its text.
            new_name = event.any_data if isinstance(event.any_data, str) else event.any_data.name
            renamed.append((event.source.description, new_name))

        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
        quorvant, app, main_window = harness.start_game(desktop, exe)

        # 1. Every visible control has a role and says something: a name, a text or, for a
        #    blank label, what it stands for. A bevel, a frame line round the logo, is an empty frame.
        def check_every_control_says_something(window, bevels_expected):
            silent, seen, bevels = [], 0, 0
            for node in harness.walk(window):
                if node is window or not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                seen += 1
                role = node.getRoleName()
                says = node.name.strip() or (harness.text_of(node) or "").strip() or node.description.strip()
                if role == "frame" and node.childCount == 0 and not says:
                    bevels += 1
                elif role in ("", "unknown", "invalid") or not says:
                    silent.append(harness.describe(node))
            print(f"{window.name}: {seen} visible controls, {bevels} of them bevels")
            check(bevels == bevels_expected, f"{window.name}: {bevels} empty frames, not {bevels_expected}")
            check(not silent, f"{window.name}: controls with no role or nothing to say: " + "; ".join(silent))

        check_every_control_says_something(main_window, 1)

        # 2. One scored row, pressed through the action interface; the input row shows ABCD.
        guess = "".join(harness.text_of(harness.control(main_window, f"Invoer positie {k}", "text"))
                        for k in range(1, 5))
        check(guess == "ABCD", f"input row reads {guess!r}")
        harness.press(harness.control(main_window, "Geef een beoordeling", "push button"))
        black_label = harness.control(main_window, description="zwart, rij 1")
        white_label = harness.control(main_window, description="wit, rij 1")
        harness.wait_until(lambda: fresh(black_label).name.strip() != "", "the black score of row 1")
        found = harness.find(app, name="Goed!", showing=True)
        if found is not None:  # one game in 20736 hides ABCD itself
            harness.press(harness.control(found, "Sluiten", "push button"))
        black, white = fresh(black_label).name, fresh(white_label).name
        print("score label:", harness.describe(black_label))
        print("score label:", harness.describe(white_label))
        check(black.isdigit() and white.isdigit() and int(black) + int(white) <= 4,
              f"scores read {black!r} black, {white!r} white")
        count = harness.control(main_window, "Aantal rij 2", "text")
        print("count:", harness.describe(count))
        if black.isdigit() and white.isdigit():
            expected = still_possible(guess, int(black), int(white))
            check(harness.text_of(fresh(count)) == str(expected),
                  f"count beside row 2 reads {harness.text_of(count)!r}, {expected} codes fit {black}/{white}")
        cells = [harness.text_of(harness.control(main_window, f"Rij 1 positie {k}", "text")) for k in range(1, 5)]
        check("".join(cells) == guess, f"row 1 reads {cells}")

        # 3. The black digit of row 1 stands whole in its on-screen extent: the ink of its
        #    pixels is as wide as the same digit drawn apart, in the font fontconfig gives for
        #    the layout's Times New Roman bold at 16 px, so its box does not cut it off.
        check_digit_whole(fresh(black_label), check)

        # 4. A notepad move: "Elimineer", then a click on the middle C moves it to "Uit";
        #    the button "D naar In" moves D to "In".
        harness.press(harness.control(main_window, "Elimineer", "push button"))
        notepad = harness.wait_until(lambda: harness.find(app, name="Elimineer...", showing=True), "the notepad")
        check_every_control_says_something(notepad, 0)
        middle_c = harness.control(notepad, description="midden, rij C")
        check(fresh(middle_c).name == "C", f"middle of row C reads {middle_c.name!r} before the move")
        harness.click(middle_c)
        out_c = harness.control(notepad, description="Uit, rij C")
        harness.wait_until(lambda: fresh(out_c).name == "C", "C in the Uit column")
        harness.press(harness.control(notepad, "D naar In", "push button"))
        in_d = harness.control(notepad, description="In, rij D")
        harness.wait_until(lambda: fresh(in_d).name == "D", "D in the In column")
        row_c = [harness.control(notepad, description=f"{place}, rij C") for place in ("In", "midden", "Uit")]
        for node in row_c:
            print("notepad row C:", harness.describe(fresh(node)))
        check([n.name for n in row_c] == ["", "", "C"], f"row C reads {[n.name for n in row_c]}")
        check(fresh(harness.control(notepad, description="midden, rij D")).name == "", "D is still in the middle")

        # 5. A Vast press marks position 1; the cell says so in its description.
        cell = harness.control(main_window, "Invoer positie 1", "text")
        check(fresh(cell).description == "los", f"input cell 1 starts {cell.description!r}")
        harness.press(harness.control(main_window, "Markering positie 1", "push button"))
        harness.wait_until(lambda: fresh(cell).description == "gemarkeerd", "input cell 1 marked")
        print("input cell:", harness.describe(cell))

        # 6. The screen reader heard each new text as a name change of its label.
        changes = (("zwart, rij 1", black), ("wit, rij 1", white), ("Uit, rij C", "C"), ("midden, rij C", ""),
                   ("In, rij D", "D"))
        harness.wait_until(lambda: all(change in renamed for change in changes), "the name changes", fatal=False)
        for change in changes:
            check(change in renamed, f"no name change {change} heard; heard {renamed}")
        desktop.check_running(quorvant)

    findings.conclude("the bus reports every checked control as expected")


if __name__ == "__main__":
    main()
