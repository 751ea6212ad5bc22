#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Writes the notices of everything the browser edition's quorvant.wasm and quorvant.js carry:
Qt with the licence it is used under here, the third-party code Qt carries, Emscripten's
runtime libraries and script, and the embedded fonts, each with its copyright and licence texts.

Usage: web-notices.py TRACE QT_PREFIX QT_SOURCE BUILD VERSION SOURCE_ARCHIVE OUT FONT...

TRACE is what the linker printed with --trace: every object and archive member that went into
the program, so the notices follow the link, not a list kept by hand. QT_PREFIX is the static
Qt linked, QT_SOURCE what scripts/web-qt.sh recorded beside it (record.json with what each of
Qt's objects was made of, Qt's attribution and licence files, Emscripten's licence files,
Debian's source packages of Qt and Emscripten and its packages of the fonts), BUILD the game's
build folder, whose own objects are the game's. Each FONT is FILE=PACKAGE=COPYRIGHT: a font file
embedded in the program, the Debian package it came from and that package's copyright file.
Anything linked that none of these accounts for stops the build, as does a Qt source file that
names no licence and no attribution covers.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing of the import is left in the source tree
from static_notices import debian_sources, fail, qt_notices, read  # noqa: E402

# Emscripten's prebuilt libraries, by the start of their names (the rest names the variant:
# -debug, -noexcept, -mt, ...), as parts of its runtime with the licence file that covers each,
# in the record's emscripten/ folder. The rest of its libraries, and its start-up objects, are
# Emscripten's own code.
EMSCRIPTEN_PARTS = [
    ("libc++abi", "libc++abi", "LLVM's C++ ABI library", "libcxxabi-LICENSE.TXT"),
    ("libc++", "libc++", "LLVM's C++ standard library", "libcxx-LICENSE.TXT"),
    ("libunwind", "libunwind", "LLVM's stack unwinder", "libunwind-LICENSE.TXT"),
    ("libcompiler_rt", "compiler-rt", "LLVM's compiler runtime", "compiler-rt-LICENSE.TXT"),
    ("libc", "musl", "the C library", "musl-COPYRIGHT"),
    ("libdlmalloc", "dlmalloc", "Doug Lea's memory allocator", "dlmalloc-notice"),
]
EMSCRIPTEN_OWN = ("", "runtime", "Emscripten's own runtime: its start-up code, its C libraries for the browser "
                  "and the JavaScript of quorvant.js", "emscripten-LICENSE")
# The licences of those files that are not LLVM's.
LICENCES = {"musl-COPYRIGHT": "MIT", "dlmalloc-notice": "CC0-1.0 (public domain)", "emscripten-LICENSE": "MIT, NCSA"}
SYSROOT = "/usr/share/emscripten/cache/sysroot/"


def linked(trace_path):
    """What the trace says went into the program: archive members as (archive, member) and
    objects given whole, as paths."""
    members, objects = set(), set()
    with open(trace_path, errors="replace") as f:
        for line in f:
            line = line.strip()
            match = re.match(r"^(.+?\.a)\((.+)\)$", line)
            if match:
                members.add((os.path.normpath(match.group(1)), match.group(2)))
            elif line.endswith(".o"):
                objects.add(os.path.normpath(line))
    if not members:
        fail(f"{trace_path} names no archive member: is it the linker's --trace?")
    return members, objects


def emscripten_part(path):
    name = os.path.basename(path)
    return next((p for p in EMSCRIPTEN_PARTS if re.match(re.escape(p[0]) + r"(-[a-z0-9_-]+)?\.a$", name)),
                EMSCRIPTEN_OWN)


def font_family(path):
    """The family name of a TrueType file (its name table's record 1), for the notices."""
    with open(path, "rb") as f:
        data = f.read()
    tables = int.from_bytes(data[4:6], "big")
    for i in range(tables):
        entry = data[12 + 16 * i: 28 + 16 * i]
        if entry[:4] == b"name":
            offset = int.from_bytes(entry[8:12], "big")
            count = int.from_bytes(data[offset + 2: offset + 4], "big")
            strings = offset + int.from_bytes(data[offset + 4: offset + 6], "big")
            for r in range(count):
                record = offset + 6 + 12 * r
                platform, _, _, name_id, length, at = (int.from_bytes(data[record + 2 * k: record + 2 * k + 2], "big")
                                                       for k in range(6))
                if name_id == 1 and platform == 3:
                    return data[strings + at: strings + at + length].decode("utf-16-be")
    fail(f"{path} names no font family")


def main():
    if len(sys.argv) < 9:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    trace, qt_prefix, qt_source, build, version, archive, out = sys.argv[1:8]
    fonts = [f.split("=", 2) for f in sys.argv[8:]]
    notices, toolchain = qt_notices(*linked(trace), qt_prefix, qt_source, build,
                                    "as Debian ships it, with one change to its page compositor "
                                    "(web-qt.patch)")
    sources = debian_sources(qt_source)

    # Emscripten's runtime, by the libraries of its system folder that the link took.
    runtime = {}
    for path in sorted(toolchain):
        if not path.startswith(SYSROOT):
            fail(f"{path} is linked, but it is neither the game's, Qt's nor Emscripten's")
        runtime.setdefault(emscripten_part(path), set()).add(os.path.basename(path))
    runtime.setdefault(EMSCRIPTEN_OWN, set())  # its script is in quorvant.js whatever the link took
    emscripten = f"Emscripten {sources['emscripten'].split('~')[0]}"
    for part in [*EMSCRIPTEN_PARTS, EMSCRIPTEN_OWN]:
        if part not in runtime:
            continue
        _, name, what, licence = part
        files = sorted(runtime[part])
        body = (f"{name}, {what}, as {emscripten} builds it" + (f" ({', '.join(files)})" if files else "")
                + f", from Debian's source package emscripten {sources['emscripten']}.\n\n"
                + read(os.path.join(qt_source, "emscripten", licence)))
        notices.add(f"{emscripten} - {name}", LICENCES.get(licence, "Apache-2.0 WITH LLVM-exception, NCSA"), body)

    # The fonts, one section a family, with their package's copyright file.
    families = {}
    for font, package, copyright in fonts:
        family = font_family(font)
        families.setdefault((package, copyright, family.split()[0]), []).append((family, os.path.basename(font)))
    for (package, copyright, maker), files in sorted(families.items(), key=lambda f: f[0][2]):
        text = read(copyright)
        kept = [n for n in os.listdir(os.path.join(qt_source, "debian"))
                if n.startswith(package + "_") and n.endswith(".deb")]
        if len(kept) != 1:
            fail(f"the package {package} is not kept beside Qt")
        licence = "OFL-1.1" if "SIL OPEN FONT LICENSE" in text.upper() else "Bitstream Vera, public domain" \
            if "Bitstream Vera" in text else fail(f"{copyright}: a font licence these notices do not know")
        # A face whose licence reserves its name is renamed once cut (forms/CMakeLists.txt).
        renamed = " and renamed Quorvant, as its licence asks of a changed face" if licence == "OFL-1.1" else ""
        body = (f"The {maker} fonts {', '.join(f'{n} ({f})' for n, f in sorted(files))}, embedded in quorvant.wasm "
                f"so that the page draws its texts as the Linux program does, from Debian's package {package} "
                f"{kept[0].split('_')[1]}, cut to the characters the page shows (web/subset-font.py){renamed}. "
                f"Its copyright file:\n\n{text}")
        notices.add(f"{maker} fonts" + (" 2" if package.endswith("2") else ""), licence, body)

    intro = (f"Quorvant {version} in de browser: de auteursrechten en licenties van wat in quorvant.wasm en "
             f"quorvant.js is ingebouwd.\n\nQuorvant {version} for the browser: notices of the software in "
             "quorvant.wasm and quorvant.js\n\n"
             "Quorvant is free software under the GNU General Public License, version 3 or later "
             "(LICENSE). quorvant.wasm and quorvant.js are one program with the parts below linked or "
             "embedded into it; each keeps its own copyright and licence, given in full after this list.\n\n")
    outro = (f"\n\nThe complete corresponding source of quorvant.wasm and quorvant.js (the game, and the Qt, "
             f"Emscripten and font sources it was built from) is {archive}, offered from the same place as "
             "the page. Whoever passes the page on must offer it as well.\n")
    notices.write(out, intro, outro, "\n")


main()
