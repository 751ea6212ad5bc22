# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""A player of the real program over the AT-SPI bus: enters guesses in the input row, submits
them and reads their scores, and plays whole games until the result messages open.

    player = Player(app)                             # app: the program's accessible root
    for message, name, row in result_messages(player, harness.press, opened):
        ...                                          # close it, or stop once it is the one wanted
"""

import random

import harness
from desktopchecks import MESSAGES
from scoring import CODES, LETTERS, score


class Player:
    """Plays through the AT-SPI bus: steps the input row to a guess, presses "Geef een
    beoordeling", reads the row's score, and keeps the codes that still fit."""

    def __init__(self, app):
        self.app = app
        nodes = list(harness.walk(app))
        by_name = {n.name: n for n in nodes if n.name}
        by_description = {n.description: n for n in nodes if n.description}
        self.cells = [by_name[f"Invoer positie {k}"] for k in range(1, 5)]
        self.up = [by_name[f"Letter {k} omhoog"] for k in range(1, 5)]
        self.down = [by_name[f"Letter {k} omlaag"] for k in range(1, 5)]
        self.geef = by_name["Geef een beoordeling"]
        self.nieuw = by_name["Nieuw"]
        self.scores = {r: (by_description[f"zwart, rij {r}"], by_description[f"wit, rij {r}"])
                       for r in range(1, 13)}

    def letter(self, k):
        return harness.text_of(harness.fresh(self.cells[k]))

    def enter(self, guess):
        for k, target in enumerate(guess):
            while (now := self.letter(k)) != target:
                steps = (LETTERS.index(target) - LETTERS.index(now)) % 12
                harness.press(self.up[k] if steps <= 6 else self.down[k])
                # Qt presses a button some time after the action: one step at a time.
                harness.wait_until(lambda: self.letter(k) != now, f"input position {k + 1} to step")

    def score_of(self, row):
        digits = [harness.fresh(node).name.strip() for node in self.scores[row]]
        return tuple(int(d) for d in digits) if all(digits) else None

    def new_game(self):
        harness.press(self.nieuw)
        harness.wait_until(lambda: self.score_of(1) is None, "an empty board after Nieuw")


def separating_guess(possible):
    """A code that is none of the few `possible` ones and scores each of them differently: after
    it exactly one is left and the guess was wrong, which is when the challenge opens."""
    if not 2 <= len(possible) <= 8:
        return None
    return next((g for g in CODES if g not in possible and len({score(g, c) for c in possible}) == len(possible)),
                None)


def result_messages(player, submit, opened, scale=1, games=4):
    """Plays games of consistent guesses and yields each result message as it opens, by the
    game's rules: (the message as `opened` gives it, its name, the row just scored). `submit`
    submits the entered row, given the button "Geef een beoordeling" (harness.press, or a click
    where the button must take the focus); `opened(size)` gives a message of that client size
    once it is on the screen, the window descriptions' size times `scale`. The caller closes
    each message before it takes the next one, or stops. Until the challenge has opened once, a
    guess that tells the few codes left apart is taken where there is one, which opens it."""
    sizes = {name: tuple(harness.scaled(v, scale) for v in size) for size, name in MESSAGES.items()}
    pick = random.Random(2005)  # a consistent guess at random narrows faster than the first in order
    challenged = False
    for game in range(games):
        if game:
            player.new_game()
        possible = CODES
        for row in range(1, 13):
            guess = (row < 12 and not challenged and separating_guess(possible)) or pick.choice(possible)
            player.enter(guess)
            submit(player.geef)
            result = harness.wait_until(lambda: player.score_of(row), f"the score of row {row}")
            possible = [c for c in possible if score(guess, c) == result]
            print(f"row {row} of game {game + 1}: {guess} scored {result}, {len(possible)} codes left")
            if result == (4, 0):
                name = "GoedDlg"
            elif len(possible) == 1 and row < 12:
                name = "UitdagingDlg"
            else:
                continue
            challenged = challenged or name == "UitdagingDlg"
            yield harness.wait_until(lambda: opened(sizes[name]), f"{name} after row {row}"), name, row
            if result == (4, 0):
                break
