# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""The game's scoring, written here once for the desktop tests, so they check what the program
shows against a reckoning of their own."""

import itertools

LETTERS = "ABCDEFGHIJKL"
CODES = ["".join(c) for c in itertools.product(LETTERS, repeat=4)]


def score(guess, code):
    """Black and white of `guess` against `code`, counted letter by letter."""
    black = sum(g == c for g, c in zip(guess, code))
    common = sum(min(guess.count(letter), code.count(letter)) for letter in set(guess))
    return black, common - black


def still_possible(guess, black, white):
    """How many codes a first row `guess` scored (black, white) leaves."""
    return sum(score(guess, code) == (black, white) for code in CODES)
