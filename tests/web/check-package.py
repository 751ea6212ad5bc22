#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Builds the browser package and its source archive with CPack, as `cpack --preset web` does,
and reads them back as someone who puts the page on a web server gets them:

- the ZIP and the .tar.gz each hold the page's files as the build made them, the licence, and
  the build's NOTICES.txt, and beside the page, its script and its .wasm their gzip and brotli
  forms, each of which unpacks to its file;
- NOTICES.txt names each part that quorvant.wasm and quorvant.js carry (Qt, the parts of
  Emscripten's runtime, the Liberation 2 and DejaVu fonts), each with its licence text, and
  no font under a licence that may not go inside the program (Liberation 1, GPL-2.0 only);
- the source archive holds the game's source as it is, Debian's source packages of Qt and of
  Emscripten, byte for byte as their .dsc files name them, and Debian's packages of both fonts
  with the font files the page embeds, with a README.txt that names each of them.

Usage: check-package.py BUILD_DIR WORK
"""

import gzip
import os
import re
import subprocess
import sys
import tempfile

from harness import Findings, fail
from packages import check_archive, check_source_archive, components, cpack_setting, section

PAGE_FILES = ["index.html", "quorvant.js", "quorvant.wasm", "quorvant.ico", "manifest.json", "quorvant-192.png",
              "quorvant-512.png", "service-worker.js"]


def brotli_decompress(data):
    return subprocess.run(["brotli", "-d", "-c"], input=data, capture_output=True, check=True).stdout


# Each precompressed file beside the one it holds, for servers that send it as it is.
PACKED = {f"{name}{ending}": (name, unpack) for name in ("index.html", "quorvant.js", "quorvant.wasm")
          for ending, unpack in ((".gz", gzip.decompress), (".br", brotli_decompress))}
PAGE_FILES += sorted(PACKED)
ARCHIVE_FILES = PAGE_FILES + ["LICENSE", "NOTICES.txt"]
DEBIAN_SOURCES = {"qt6-base", "emscripten"}
# The fonts' Debian packages, kept whole, and the files of each that the page embeds.
FONT_PACKAGES = {
    "fonts-liberation2": ["LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSerif-Bold.ttf"],
    "fonts-dejavu-core": ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"],
}
# Each part the notices must name (a regular expression over its name) and a text its section
# quotes from its licence.
PARTS = [
    (r"Qt 6\.\d+\.\d+", "GNU LESSER GENERAL PUBLIC LICENSE"),
    (r"Emscripten [\d.]+ - runtime", "University of Illinois/NCSA Open Source License"),
    (r"Emscripten [\d.]+ - musl", "musl as a whole is licensed under the following standard MIT license"),
    (r"Emscripten [\d.]+ - libc\+\+", "Apache License"),
    (r"Emscripten [\d.]+ - libc\+\+abi", "Apache License"),
    (r"Emscripten [\d.]+ - compiler-rt", "LLVM Exceptions"),
    (r"Emscripten [\d.]+ - dlmalloc", "creativecommons.org/publicdomain/zero/1.0"),
    (r"Liberation fonts 2", "SIL OPEN FONT LICENSE"),
    (r"DejaVu fonts", "Bitstream Vera"),
    (r"Anti-aliasing rasterizer from FreeType 2", "The FreeType Project LICENSE"),
    (r"HarfBuzz-NG", "Permission is hereby granted"),
]
# Texts of licences that may not go inside a GPL-3 program, or that would say a font of one is in.
FORBIDDEN = ["fonts-liberation ", "GPL-2 with font exception", "Liberation fonts 1"]


def check_notices(notices, checks):
    listed = components(notices)
    print("NOTICES.txt names:\n" + "\n".join(f"  {name}: {licence}" for name, licence in listed.items()))
    for pattern, quoted in PARTS:
        names = [n for n in listed if re.fullmatch(pattern, n)]
        checks.check(len(names) == 1, f"the notices name {names}, not one {pattern!r}")
        for name in names:
            checks.check(quoted.lower() in section(notices, name).lower(), f"the notice of {name} lacks {quoted!r}")
    for text in FORBIDDEN:
        checks.check(text.lower() not in notices.lower(), f"the notices say {text!r}")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    build, work = sys.argv[1:]
    version = cpack_setting(build, "CPACK_PACKAGE_VERSION")
    source_dir = cpack_setting(build, "CPACK_QUORVANT_SOURCE_DIR")
    base = cpack_setting(build, "CPACK_PACKAGE_FILE_NAME")
    checks = Findings()
    cpack_dir = os.path.join(work, "cpack")
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "cpack.log"), "w") as log:
        made = subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-G", "ZIP;TGZ",
                               "-B", cpack_dir], cwd=work, stdout=log, stderr=subprocess.STDOUT, check=False)
    if made.returncode != 0:
        print(open(os.path.join(work, "cpack.log")).read(), file=sys.stderr)
        fail("cpack failed")
    for name in (f"{base}.zip", f"{base}.tar.gz", f"quorvant-{version}-source.tar"):
        path = os.path.join(cpack_dir, name)
        if not os.path.isfile(path):
            fail(f"cpack made no {name}: {sorted(os.listdir(cpack_dir))}")
        print(f"built {name}: {os.path.getsize(path) / 1e6:.1f} MB")

    notices_path = os.path.join(build, "NOTICES.txt")
    for archive in (f"{base}.zip", f"{base}.tar.gz"):
        held = check_archive(os.path.join(cpack_dir, archive), base, ARCHIVE_FILES, notices_path, checks)
        for name in PAGE_FILES:
            with open(os.path.join(build, "page", name), "rb") as f:
                checks.check(held.get(name) == f.read(), f"{name} in {archive} is not the page the build made")
        for name, (plain, unpack) in PACKED.items():
            checks.check(name in held and plain in held and unpack(held[name]) == held[plain],
                         f"{name} in {archive} does not unpack to its {plain}")
    with open(notices_path, encoding="utf-8") as f:
        check_notices(f.read(), checks)

    beside = check_source_archive(os.path.join(cpack_dir, f"quorvant-{version}-source.tar"), version, source_dir,
                                  DEBIAN_SOURCES, checks)
    for package, fonts in FONT_PACKAGES.items():
        debs = [n for n in beside if n.startswith(f"{package}/{package}_") and n.endswith(".deb")]
        checks.check(len(debs) == 1, f"the source archive holds {debs} for {package}")
        with tempfile.NamedTemporaryFile(suffix=".deb") as deb:
            deb.write(beside[debs[0]] if debs else b"")
            deb.flush()
            listed = subprocess.run(["dpkg-deb", "-c", deb.name], capture_output=True, text=True, check=False).stdout
        for font in fonts:
            checks.check(f"/{font}\n" in listed, f"{package} in the source archive holds no {font}")
    readme = beside.get("README.txt", b"").decode()
    for package in sorted(DEBIAN_SOURCES | set(FONT_PACKAGES)):
        checks.check(f"{package}/" in readme, f"the source archive's README.txt does not name {package}/")
    checks.conclude(f"{base}.zip and .tar.gz hold the page, its licence and its notices, with its source beside them")


main()
