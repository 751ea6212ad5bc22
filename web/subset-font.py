#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Cuts a font file down to the characters the page can show, for the browser build: its texts
are fixed Dutch in Latin-1, and a face carries thousands of glyphs for other scripts.

Usage: subset-font.py IN OUT [FAMILY]
  FAMILY renames the face (name records 1, 3, 4, 6 and 16): a font whose licence reserves its
  name (the SIL Open Font License's Reserved Font Name) may not keep it once cut.
  subset-font.py --characters prints the characters kept, one line.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Printable ASCII and Latin-1, and the punctuation a Dutch text may hold beside them.
CHARACTERS = (
    [*range(0x20, 0x7F), *range(0xA0, 0x100)]
    + [0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC]
)


def rename(font, family):
    """Gives the face FAMILY as its family, keeping its style (Regular, Bold, ...)."""
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    full = family if style == "Regular" else f"{family} {style}"
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    version = (names.getDebugName(5) or "").split(";")[0]
    for record in names.names:
        value = {1: family, 16: family, 4: full, 6: postscript, 3: f"{postscript};{version}"}.get(record.nameID)
        if value is not None:
            record.string = value
    # The typographic names say the same as the family's own: one family, one name.
    names.removeNames(nameID=17)


def main(argv):
    if argv[1:] == ["--characters"]:
        print("".join(map(chr, CHARACTERS)))
        return 0
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    options = subset.Options()
    # Every table and layout feature the face has: the glyphs kept draw and space exactly as
    # in the whole face (hinting, kerning, marks).
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    options.hinting = True
    options.drop_tables = []
    font = TTFont(argv[1])
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    if len(argv) == 4:
        rename(font, argv[3])
    font.save(argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
