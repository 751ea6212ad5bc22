#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Writes the notices of everything linked into the static Windows quorvant.exe: Qt with the
licence it is used under here, the third-party code Qt carries, and the MinGW-w64 and GCC
runtimes, each with its copyright and licence texts.

Usage: windows-notices.py MAP QT_PREFIX QT_SOURCE BUILD VERSION SOURCE_ARCHIVE OUT

MAP is the linker's map of quorvant.exe (-Wl,-Map): it names every object and archive member
that went into the program, so the notices follow the link, not a list kept by hand.
QT_PREFIX is the static Qt linked, QT_SOURCE what scripts/windows-qt.sh recorded beside it
(record.json with what each of Qt's objects was made of, Qt's attribution and licence files,
the MinGW-w64 runtime's notices, Debian's source packages), BUILD the game's build folder, whose
own objects are the game's. The runtime's files are named by the Debian package that installed
them. Anything linked that none of these accounts for stops the build, as does a Qt source
file that names no licence and no attribution covers.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing of the import is left in the source tree
from static_notices import debian_sources, fail, owners, qt_notices, read, source_package  # noqa: E402


def linked(map_path):
    """What the map says went into the program: archive members as (archive, member) and
    objects given whole, as paths."""
    members, objects = set(), set()
    with open(map_path, errors="replace") as f:
        for line in f:
            if line.startswith("Discarded input sections"):
                break
            match = re.match(r"^(\S.*?\.a)\((.+?)\)(\s|$)", line)
            if match:
                members.add((os.path.normpath(match.group(1)), match.group(2)))
        for line in f:
            if line.startswith("LOAD ") and not line.rstrip().endswith(".a"):
                objects.add(os.path.normpath(line[5:].strip()))
    return members, objects


def gcc_exception(package):
    """The GCC Runtime Library Exception as the toolchain's own copyright file quotes it."""
    text = read(f"/usr/share/doc/{package}/copyright")
    match = re.search(r"GCC RUNTIME LIBRARY EXCEPTION\n.*?copyleft\s+requirements\s+of\s+the\s+license\s+of\s+GCC\.",
                      text, re.S)
    if not match:
        fail(f"the GCC Runtime Library Exception is not in /usr/share/doc/{package}/copyright")
    return match.group(0)


def stl_notices(include_dir):
    """The permission notices that the C++ library's headers keep from the STL's first authors
    (Hewlett-Packard, Silicon Graphics), one for each holder, with its years."""
    holders, texts = {}, {}
    for folder, _, files in os.walk(include_dir):
        for name in files:
            with open(os.path.join(folder, name), errors="replace") as f:
                text = f.read()
            for block in re.findall(r"/\*(.*?)\*/", text, re.S):
                if "Permission to use, copy, modify, distribute and sell" not in block:
                    continue
                lines = [re.sub(r"^\s*\* ?", "", line).rstrip() for line in block.splitlines()]
                paragraphs = "\n".join(lines).strip().split("\n\n")
                for i, paragraph in enumerate(paragraphs):
                    match = re.match(r"Copyright \(c\) ([\d, -]+)\n(.+)", paragraph.strip())
                    if match and i + 1 < len(paragraphs):
                        holder = match.group(2).strip()
                        years = {int(y) for y in re.findall(r"\d{4}", match.group(1))}
                        holders.setdefault(holder, set()).update(years)
                        texts.setdefault(holder, paragraphs[i + 1].strip())
    out = []
    for holder in sorted(holders):
        years = sorted(holders[holder])
        span = str(years[0]) if len(years) == 1 else f"{years[0]}-{years[-1]}"
        out.append(f"Copyright (c) {span} {holder}\n\n{texts[holder]}")
    return "\n\n".join(out)


def main():
    if len(sys.argv) != 8:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    map_path, qt_prefix, qt_source, build, version, archive, out = sys.argv[1:]
    notices, toolchain = qt_notices(*linked(map_path), qt_prefix, qt_source, build,
                                    f"with one change, qt-windows.patch in {archive}")
    sources = debian_sources(qt_source)
    add = notices.add

    # The runtime -static links in, named by the Debian package each of its files came from.
    owner = owners(toolchain)
    runtime = {}
    for path in sorted(toolchain):
        package = owner.get(path)
        if package is None:
            fail(f"{path} is linked, but no Debian package installed it")
        name = os.path.basename(path)
        if package == "mingw-w64-x86-64-dev":
            kind = "winpthreads" if name in ("libwinpthread.a", "libpthread.a") else "mingw-w64"
        elif package.startswith(("gcc-mingw-w64-x86-64", "g++-mingw-w64-x86-64")):
            kind = "libstdc++" if name.startswith("libstdc++") else "libgcc"
        else:
            fail(f"{path} is linked from {package}, which these notices do not know")
        runtime.setdefault(kind, {"packages": set(), "files": set()})
        runtime[kind]["packages"].add(package)
        runtime[kind]["files"].add(name)

    def packaged(kind):
        return ", ".join(f"{p} (source {source_package(p)})" for p in sorted(runtime[kind]["packages"]))

    if "mingw-w64" in runtime:
        body = (f"The MinGW-w64 runtime {sources['mingw-w64'].split('-')[0]}: start-up code, C library "
                f"functions and import libraries ({', '.join(sorted(runtime['mingw-w64']['files']))}), "
                f"from {packaged('mingw-w64')}.\n\n"
                + read(os.path.join(qt_source, "mingw-w64", "COPYING.MinGW-w64-runtime.txt")))
        add("MinGW-w64 runtime", "ZPL-2.1 and the notices it lists", body)
    if "winpthreads" in runtime:
        body = (f"winpthreads, MinGW-w64's POSIX threads for Windows, from {packaged('winpthreads')}.\n\n"
                + read(os.path.join(qt_source, "mingw-w64", "winpthreads-COPYING")))
        add("winpthreads", "MIT, BSD-3-Clause", body)
    gcc = [k for k in ("libstdc++", "libgcc") if k in runtime]
    if gcc:
        packages = sorted(set().union(*(runtime[k]["packages"] for k in gcc)))
        files = sorted(set().union(*(runtime[k]["files"] for k in gcc)))
        body = (f"The GCC runtime libraries ({', '.join(files)}), from "
                + ", ".join(f"{p} (source {source_package(p)})" for p in packages) + ". They are under the GNU "
                "General Public License, version 3 or later (LICENSE.txt), with the GCC Runtime Library "
                "Exception, version 3.1, which lets a program compiled with GCC carry them under the "
                "program's own terms.\n\n" + gcc_exception(packages[0]))
        if "libstdc++" in runtime:
            libstdcxx = next(p for p in toolchain if os.path.basename(p).startswith("libstdc++"))
            stl = stl_notices(os.path.join(os.path.dirname(libstdcxx), "include", "c++"))
            body += "\n\nThe C++ library's headers keep these notices of the first authors of its containers " \
                    "and algorithms:\n\n" + stl
        add(f"GCC runtime ({', '.join(gcc)})", "GPL-3.0-or-later WITH GCC-exception-3.1", body)

    intro = (f"Quorvant {version} voor Windows: de auteursrechten en licenties van wat in quorvant.exe is "
             f"ingebouwd.\n\nQuorvant {version} for Windows: notices of the software in quorvant.exe\n\n"
             "Quorvant is free software under the GNU General Public License, version 3 or later "
             "(LICENSE.txt). quorvant.exe is one program with the parts below linked into it; each "
             "keeps its own copyright and licence, given in full after this list.\n\n")
    outro = (f"\n\nThe complete corresponding source of quorvant.exe (the game, the Qt and MinGW-w64 "
             f"sources it was built from, and the change made to Qt) is {archive}, offered from the "
             "same place as the installer and the archive. Whoever passes quorvant.exe on must offer "
             "it as well.\n")
    notices.write(out, intro, outro, "\r\n")


main()
