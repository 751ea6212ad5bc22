# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""What the notices of every static build of the game share (scripts/windows-notices.py,
scripts/web-notices.py): what the link took from Qt, by the record of Qt's build that
scripts/cross-qt-record.py keeps, and Qt's own section with those of the third-party code Qt
carries; the rest of a program's notices (its runtime, its intro) are its build's own."""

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
FREETYPE_CREDIT = ("FTL", "Portions of this software are copyright © 2000-2016 The FreeType Project "
                          "(www.freetype.org). All rights reserved.")
THIRD_PARTY_CHOICES = {
    "FTL or GPL-2.0": FREETYPE_CREDIT,  # the rasteriser Qt's painting keeps
    "FTL OR GPL-2.0": FREETYPE_CREDIT,  # FreeType itself, where Qt draws text with it (the browser)
    "CC0-1.0 OR Apache-2.0": ("CC0-1.0", None),
}
# Files that only feed Qt's resources, not code: Qt's own pictures and data, named as such.
DATA_FILE = re.compile(r"\.(png|svg|json|xml|qsb|cur|frag|vert)$")


def fail(message):
    """Stops the build, naming the script that stopped it."""
    print(f"{os.path.splitext(os.path.basename(sys.argv[0]))[0]}: {message}", file=sys.stderr)
    sys.exit(1)


def load_attribution(path):
    """A qt_attribution.json as a list of entries. Qt writes some strings over several lines
    and repeats some keys (the last one counts, as for Qt's own scanner)."""
    with open(path, encoding="utf-8") as f:
        data = json.loads(f.read(), strict=False)
    return data if isinstance(data, list) else [data]


def attribution_entries(root):
    """Every entry of every qt_attribution.json under root, as (the file's folder relative to
    root, the entry)."""
    for folder, _, files in os.walk(root):
        if "qt_attribution.json" in files:
            relative = os.path.relpath(folder, root)
            for entry in load_attribution(os.path.join(folder, "qt_attribution.json")):
                yield relative, entry


def attributions(qt_files):
    """Qt's attribution entries, each with the files it covers: those its Path or Files name
    (a file, or a folder and everything in it), or its whole folder when it names none."""
    entries = []
    for relative, entry in attribution_entries(qt_files):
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


class Notices:
    """The components of a program's notices: a line each in the list at the top, and a section
    each under the same name."""

    def __init__(self):
        self.parts, self.contents = [], []

    def add(self, name, licence, body):
        self.contents.append(f"{name}: {licence}")
        self.parts.append(section(name, body))

    def write(self, out, intro, outro, newline):
        """Writes OUT whole or not at all: the intro, the numbered list of the components, the
        outro, and their sections."""
        text = (intro + "\n".join(f"  {i + 1}. {c}" for i, c in enumerate(self.contents)) + outro
                + "\n" + "\n".join(self.parts))
        with open(out + ".partial", "w", encoding="utf-8", newline=newline) as f:
            f.write(text)
        os.replace(out + ".partial", out)


def split_linked(members, objects, qt_prefix, record, build):
    """What the link took, as (Qt's libraries and objects, the Qt source files in them, the
    toolchain's files {path: members}), from its archive members (archive, member) and objects
    given whole; the build folder's own are the game's."""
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

    return qt_libraries, qt_linked, toolchain


def add_qt(notices, qt_linked, qt_libraries, qt_source, record, how):
    """Qt's section and those of the third-party code it carries, for the Qt source files the
    program took; `how` says how Qt's source was built ("with one change, ...")."""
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
    add = notices.add

    # Qt itself, under the first licence choice its files offer from QT_LICENCE_CHOICES.
    qt_body = [
        f"Qt {sources['qt6-base'].split('+')[0]} (qtbase), built static from Debian's source package "
        f"qt6-base {sources['qt6-base']} {how}. Linked here: "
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


def qt_notices(members, objects, qt_prefix, qt_source, build, how):
    """The notices begun with Qt's part, for a link that took MEMBERS and OBJECTS (see
    split_linked), and the toolchain's files it took {path: members}, which the build's own
    notices name."""
    qt_prefix, build = os.path.normpath(qt_prefix), os.path.normpath(build)
    with open(os.path.join(qt_source, "record.json")) as f:
        record = json.load(f)
    qt_libraries, qt_linked, toolchain = split_linked(members, objects, qt_prefix, record, build)
    notices = Notices()
    add_qt(notices, qt_linked, qt_libraries, qt_source, record, how)
    return notices, toolchain
