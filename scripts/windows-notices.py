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

import json
import os
import re
import subprocess
import sys

# The licence Qt's own files are used under, of the choices each offers, best first: the game
# is GPL-3.0-or-later, with which LGPL-3.0 combines and keeps the "or later".
QT_LICENCE_CHOICES = ["LGPL-3.0-only", "BSD-3-Clause", "MIT", "GPL-3.0-only"]
# Qt's third-party code that offers a choice of licences: the one taken here, and the credit
# it asks for in the documentation. (FreeType's licence file holds the texts of both its
# licences.)
THIRD_PARTY_CHOICES = {
    "FTL or GPL-2.0": ("FTL", "Portions of this software are copyright © 2000-2016 The FreeType Project "
                              "(www.freetype.org). All rights reserved."),
    "CC0-1.0 OR Apache-2.0": ("CC0-1.0", None),
}
# Files that only feed Qt's resources, not code: Qt's own pictures and data, named as such.
DATA_FILE = re.compile(r"\.(png|svg|json|xml|qsb|cur|frag|vert)$")


def fail(message):
    print(f"windows-notices: {message}", file=sys.stderr)
    sys.exit(1)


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


def load_attribution(path):
    with open(path, encoding="utf-8") as f:
        data = json.loads(f.read(), strict=False)
    return data if isinstance(data, list) else [data]


def attributions(qt_files):
    """Qt's attribution entries, each with the files it covers: those its Path or Files name
    (a file, or a folder and everything in it), or its whole folder when it names none."""
    entries = []
    for folder, _, files in os.walk(qt_files):
        if "qt_attribution.json" not in files:
            continue
        relative = os.path.relpath(folder, qt_files)
        for entry in load_attribution(os.path.join(folder, "qt_attribution.json")):
            named = entry.get("Path", "") + " " + entry.get("Files", "")
            covered = [os.path.normpath(os.path.join(relative, n)) for n in named.split()] or [relative]
            entries.append((relative, entry, covered))
    return sorted(entries, key=lambda e: e[1].get("Name", "").lower())


def covers(covered, path):
    return any(path == c or path.startswith(c + "/") for c in covered)


def dsc_fields(path):
    fields = {}
    with open(path) as f:
        for line in f:
            match = re.match(r"^(Source|Version): (.+)$", line)
            if match:
                fields[match.group(1)] = match.group(2).strip()
    return fields


def debian_sources(qt_source):
    """{source package: version} of the Debian source packages kept in QT_SOURCE/debian."""
    folder = os.path.join(qt_source, "debian")
    found = {}
    for name in os.listdir(folder):
        if name.endswith(".dsc"):
            fields = dsc_fields(os.path.join(folder, name))
            found[fields["Source"]] = fields["Version"]
    return found


def owners(paths):
    """{path: Debian package} of the toolchain's files, as dpkg knows them."""
    result = subprocess.run(["dpkg-query", "-S", *sorted(paths)], capture_output=True, text=True, check=False)
    owner = {}
    for line in result.stdout.splitlines():
        package, _, path = line.partition(": ")
        owner[path.strip()] = package.split(":")[0]
    return owner


def source_package(package):
    out = subprocess.run(["dpkg-query", "-W", "-f=${source:Package} ${source:Version}", package],
                         capture_output=True, text=True, check=True).stdout
    return out.strip()


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().strip("\n")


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


def merged_copyrights(lines):
    """Copyright lines of many files, one per holder with the span of its years."""
    holders = {}
    for line in lines:
        match = re.match(r"Copyright\s+(?:\(C\)|©)?\s*([\d,\s-]+)\s+(.+)$", line, re.I)
        if not match:
            continue
        holder = match.group(2).strip().rstrip("*/ ").strip()
        if holder == "by":  # a holder on the next line, as in FreeType's files: named by its attribution
            continue
        years = [int(y) for y in re.findall(r"\d{4}", match.group(1))]
        if years:
            low, high = holders.get(holder, (min(years), max(years)))
            holders[holder] = (min(low, *years), max(high, *years))
    return [f"Copyright (C) {low if low == high else f'{low}-{high}'} {holder}"
            for holder, (low, high) in sorted(holders.items(), key=lambda h: h[0].lower())]


def section(title, body):
    return f"{'=' * 78}\n{title}\n{'=' * 78}\n\n{body.strip()}\n"


def main():
    if len(sys.argv) != 8:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    map_path, qt_prefix, qt_source, build, version, archive, out = sys.argv[1:]
    qt_prefix, build = os.path.normpath(qt_prefix), os.path.normpath(build)
    with open(os.path.join(qt_source, "record.json")) as f:
        record = json.load(f)
    members, objects = linked(map_path)

    qt_libraries, qt_linked, toolchain = set(), set(), {}
    for archive_path, member in sorted(members):
        path = archive_path if os.path.isabs(archive_path) else os.path.join(build, archive_path)
        if path.startswith(qt_prefix + "/"):
            name = os.path.basename(path)
            if name not in record["archives"] or member not in record["archives"][name]:
                fail(f"{name}({member}) is linked but not in the record of Qt's build")
            qt_libraries.add(os.path.relpath(path, qt_prefix))
            qt_linked.update(record["archives"][name][member])
        elif not path.startswith(build + "/"):
            toolchain.setdefault(path, set()).add(member)
    for path in sorted(objects):
        full = path if os.path.isabs(path) else os.path.join(build, path)
        if full.startswith(qt_prefix + "/"):
            key = re.sub(r"^.*/objects-[^/]+/", "", full)
            if key not in record["objects"]:
                fail(f"{full} is linked but not in the record of Qt's build")
            qt_libraries.add(os.path.relpath(full, qt_prefix))
            qt_linked.update(record["objects"][key])
        elif not full.startswith(build + "/"):
            toolchain.setdefault(full, set())

    # Qt's third-party code: the attribution entries that cover a file the program carries.
    qt_files = os.path.join(qt_source, "qt")
    entries = attributions(qt_files)
    used, covered_files = [], set()
    for folder, entry, covered in entries:
        hits = {p for p in qt_linked if covers(covered, p)}
        if hits:
            used.append((folder, entry))
            covered_files |= hits
    # A file of no licence line in an attributed folder that no entry of it names (Qt's lists
    # leave some headers out) is taken to be covered by every entry of the folder.
    for path in sorted(p for p in qt_linked - covered_files if not record["files"][p]["spdx"] and not DATA_FILE.search(p)):
        folder = os.path.dirname(path)
        while folder and not any(f == folder for f, _, _ in entries):
            folder = os.path.dirname(folder)
        if folder:
            covered_files.add(path)
            used.extend((f, e) for f, e, _ in entries if f == folder and (f, e) not in used)
    used.sort(key=lambda u: u[1].get("Name", "").lower())
    # Qt's own files say their licence; the rest must be third-party code named above, or data.
    by_licence = {}
    unaccounted = []
    for path in sorted(qt_linked):
        head = record["files"].get(path, {"spdx": "", "copyright": []})
        if head["spdx"]:
            by_licence.setdefault(head["spdx"], []).append((path, head["copyright"]))
        elif path not in covered_files and not DATA_FILE.search(path):
            unaccounted.append(path)
    if unaccounted:
        fail("Qt files linked with no licence line and no attribution: " + ", ".join(unaccounted))

    sources = debian_sources(qt_source)
    parts, contents = [], []

    def add(name, licence, body):
        """A component: a line of the list at the top, and its section under the same name."""
        contents.append(f"{name}: {licence}")
        parts.append(section(name, body))

    # Qt itself, under the first licence choice its files offer from QT_LICENCE_CHOICES.
    qt_body = [
        f"Qt {sources['qt6-base'].split('+')[0]} (qtbase), built static from Debian's source package "
        f"qt6-base {sources['qt6-base']} with one change, qt-windows.patch in {archive}. Linked here: "
        + ", ".join(sorted(qt_libraries)) + ".",
        "Qt is offered under several licences; each group of its files below is used here under the "
        "one named with it.",
    ]
    used_licences = []
    for expression, files in sorted(by_licence.items(), key=lambda e: -len(e[1])):
        offered = [p.strip("() ") for p in re.split(r"\s+OR\s+", expression)]
        choice = next((c for c in QT_LICENCE_CHOICES if c in offered), None)
        if choice is None:
            fail(f"no licence we can use for the Qt files under {expression}: {[p for p, _ in files][:5]}")
        used_licences.append(choice)
        lines = merged_copyrights(line for _, copyright in files for line in copyright)
        qt_body.append(f"{len(files)} files, offered under {expression}, used under {choice}:\n\n"
                       + "\n".join(lines))
    for choice in dict.fromkeys(used_licences):
        text = read(os.path.join(qt_files, "LICENSES", choice + ".txt"))
        if choice == "LGPL-3.0-only":
            text += "\n\n(The GNU General Public License version 3 it adds its permissions to is LICENSE.txt.)"
        qt_body.append(f"--- {choice} ---\n\n{text}")
    add(f"Qt {sources['qt6-base'].split('+')[0]}", ", ".join(dict.fromkeys(used_licences)), "\n\n".join(qt_body))

    for folder, entry in used:
        licence_file = os.path.join(qt_files, folder, entry.get("LicenseFile", ""))
        public_domain = entry.get("License") == "Public Domain" and not entry.get("LicenseFile")
        if not public_domain and not os.path.isfile(licence_file):
            fail(f"{entry.get('Name')} has no licence file in Qt's source")
        head = [entry["Name"] + (f", version {entry['Version']}" if entry.get("Version") else "")]
        if entry.get("Homepage", "").startswith("http"):
            head.append(entry["Homepage"])
        head.append(f"In Qt: {entry.get('QtUsage', '').strip()}")
        licence_id = entry.get("LicenseId", entry.get("License"))
        head.append(f"Licence: {entry.get('License', licence_id)}" + (f" ({licence_id})" if licence_id != entry.get("License") else ""))
        choice = THIRD_PARTY_CHOICES.get(licence_id)
        if choice is None and re.search(r"\s(or|OR)\s", licence_id):
            fail(f"{entry['Name']} offers {licence_id}: choose one in THIRD_PARTY_CHOICES")
        if choice:
            head.append(f"Used here under {choice[0]}.")
        body = "\n".join(head) + "\n\n" + entry.get("Copyright", "").strip()
        if choice and choice[1]:
            body += "\n\n" + choice[1]
        if not public_domain:
            body += "\n\n" + read(licence_file)
        add(entry["Name"], choice[0] if choice else licence_id, body)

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
            notices = stl_notices(os.path.join(os.path.dirname(libstdcxx), "include", "c++"))
            body += "\n\nThe C++ library's headers keep these notices of the first authors of its containers " \
                    "and algorithms:\n\n" + notices
        add(f"GCC runtime ({', '.join(gcc)})", "GPL-3.0-or-later WITH GCC-exception-3.1", body)

    intro = (f"Quorvant {version} voor Windows: de auteursrechten en licenties van wat in quorvant.exe is "
             f"ingebouwd.\n\nQuorvant {version} for Windows: notices of the software in quorvant.exe\n\n"
             "Quorvant is free software under the GNU General Public License, version 3 or later "
             "(LICENSE.txt). quorvant.exe is one program with the parts below linked into it; each "
             "keeps its own copyright and licence, given in full after this list.\n\n"
             + "\n".join(f"  {i + 1}. {c}" for i, c in enumerate(contents))
             + f"\n\nThe complete corresponding source of quorvant.exe (the game, the Qt and MinGW-w64 "
             f"sources it was built from, and the change made to Qt) is {archive}, offered from the "
             "same place as the installer and the archive. Whoever passes quorvant.exe on must offer "
             "it as well.\n")
    with open(out + ".partial", "w", encoding="utf-8", newline="\r\n") as f:
        f.write(intro + "\n" + "\n".join(parts))
    os.replace(out + ".partial", out)


main()
