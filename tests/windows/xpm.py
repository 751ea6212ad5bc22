# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""The pictures' XPM sources read on their own, so a test compares what Windows shows with
the drawing itself and not with what the program's own readers made of it."""

import re


def xpm_rgb(path):
    """The picture as rows of (r, g, b); every colour must be "#RRGGBB"."""
    with open(path, encoding="ascii") as f:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1 : 1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if not re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            raise ValueError(f"{path}: colour '{value}' is not #RRGGBB")
        palette[key] = tuple(int(value[i : i + 2], 16) for i in (1, 3, 5))
    rows = strings[1 + colours : 1 + colours + height]
    return [[palette[row[x * per_pixel : (x + 1) * per_pixel]] for x in range(width)] for row in rows]
