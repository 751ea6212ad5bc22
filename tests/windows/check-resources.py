#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Reads the resources of the built quorvant.exe with a PE reader (python3-pefile), as Windows,
Explorer and the shell find them, and checks them: one application manifest, language neutral,
as Windows reads it at start (the program's identity, asInvoker, Windows 10 and 11 supported,
per-monitor DPI awareness version 2 with the older fallback, Common Controls 6); the icon group
MAINICON first, with one opaque 32 x 32 image of 16 colours in Dutch (Netherlands) holding the
logo's pixels; the information window's icon the same way; one version resource with every
field, string and translation.

Usage: check-resources.py QUORVANT.EXE RESOURCES_DIR VERSION PRODUCT_VERSION
The pixels are compared with the pictures' XPM sources in RESOURCES_DIR, read here on their own.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

from harness import Findings
from xpm import xpm_rgb

try:
    import pefile
except ImportError:
    print("FAIL: python3-pefile is missing (scripts/setup.sh windows installs it)", file=sys.stderr)
    sys.exit(1)

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
DUTCH = 0x0413  # Dutch (Netherlands)
# The manifest of a program as Windows looks for it: CREATEPROCESS_MANIFEST_RESOURCE_ID.
PROCESS_MANIFEST = 1

# The manifest's namespaces.
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
NAMESPACES = {"v1": ASM_V1, "v3": ASM_V3, "compat": COMPATIBILITY, "s2005": SETTINGS_2005, "s2016": SETTINGS_2016}
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

findings = Findings()
check = findings.check


def entries(pe, kind):
    directory = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)  # none in a program without resources
    for t in directory.entries if directory else []:
        if t.id == kind:
            return t.directory.entries
    return []


def name_of(entry):
    return str(entry.name) if entry.name is not None else entry.id


def languages(entry):
    return [leaf.id for leaf in entry.directory.entries]


def data(pe, leaf):
    return pe.get_data(leaf.data.struct.OffsetToData, leaf.data.struct.Size)


def decode_dib(blob):
    """(width, height, bits, mask_is_empty, rows of (r, g, b)) of a 4-bit icon image."""
    size, width, height2, planes, bits, compression = struct.unpack_from("<IiiHHI", blob, 0)
    check(size == 40 and planes == 1 and compression == 0,
          f"image header: size {size}, planes {planes}, compression {compression}")
    height = height2 // 2  # colour bitmap and mask stacked
    if bits != 4:
        return width, height, bits, False, []
    palette = [(blob[size + 4 * i + 2], blob[size + 4 * i + 1], blob[size + 4 * i]) for i in range(16)]
    colour_row = (width * 4 + 31) // 32 * 4
    mask_row = (width + 31) // 32 * 4
    pixels_at = size + 16 * 4
    mask_at = pixels_at + colour_row * height
    rows = []
    for y in range(height):
        row_at = pixels_at + (height - 1 - y) * colour_row  # bottom row first
        row = []
        for x in range(width):
            byte = blob[row_at + x // 2]
            row.append(palette[byte >> 4 if x % 2 == 0 else byte & 0xF])
        rows.append(row)
    mask = blob[mask_at : mask_at + mask_row * height]
    return width, height, bits, len(mask) == mask_row * height and not any(mask), rows


def check_icon_group(pe, group, picture, what):
    """One icon group: one image of 32 x 32 in 16 colours, opaque, Dutch, the picture's pixels."""
    check(languages(group) == [DUTCH], f"{what}: languages {languages(group)}, not [{DUTCH}]")
    leaf = group.directory.entries[0]
    blob = data(pe, leaf)
    reserved, kind, count = struct.unpack_from("<HHH", blob, 0)
    check(reserved == 0 and kind == 1 and count == 1, f"{what}: group header {reserved}, {kind}, {count} images")
    width, height, colours, _, planes, bits, size, image_id = struct.unpack_from("<BBBBHHIH", blob, 6)
    print(f"{what}: group '{name_of(group)}', language {leaf.id}, {count} image: "
          f"{width} x {height}, {colours} colours, {planes} plane, {bits} bits per pixel, image {image_id}")
    check((width, height, colours, planes, bits) == (32, 32, 16, 1, 4),
          f"{what}: group says {width} x {height}, {colours} colours, {planes} planes, {bits} bits")
    images = [e for e in entries(pe, RT_ICON) if e.id == image_id]
    check(len(images) == 1, f"{what}: no single icon image {image_id}")
    if len(images) != 1:
        return
    check(languages(images[0]) == [DUTCH], f"{what}: image language {languages(images[0])}")
    image = data(pe, images[0].directory.entries[0])
    check(len(image) == size, f"{what}: image of {len(image)} bytes, the group says {size}")
    w, h, b, mask_empty, rows = decode_dib(image)
    check((w, h, b) == (32, 32, 4), f"{what}: image is {w} x {h} at {b} bits per pixel")
    check(mask_empty, f"{what}: the transparency mask is not empty")
    expected = xpm_rgb(picture)
    wrong = [(x, y) for y in range(min(h, 32)) for x in range(min(w, 32)) if rows and rows[y][x] != expected[y][x]]
    check(rows and not wrong, f"{what}: {len(wrong)} pixels differ from {picture}, first at {wrong[:3]}")
    print(f"{what}: image {w} x {h}, {b} bits, mask {'empty' if mask_empty else 'NOT empty'}, "
          f"{32 * 32 - len(wrong) if rows else 0} of 1024 pixels as in {os.path.basename(picture)}")


def check_manifest(pe, version):
    """The one manifest Windows reads as the program starts, element by element."""
    groups = entries(pe, RT_MANIFEST)
    check([name_of(g) for g in groups] == [PROCESS_MANIFEST],
          f"manifest resources {[name_of(g) for g in groups]}, not [{PROCESS_MANIFEST}]")
    if not groups:
        return
    check(languages(groups[0]) == [0], f"manifest languages {languages(groups[0])}, not [0] (neutral)")
    text = data(pe, groups[0].directory.entries[0])
    check(text.startswith(b"<?xml"), "the manifest does not begin with its XML declaration")
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        check(False, f"the manifest is not well-formed XML: {error}")
        return

    def one(path, what):
        found = root.findall(path, NAMESPACES)
        check(len(found) == 1, f"{what}: {len(found)} elements {path}, not one")
        return found[0] if found else ElementTree.Element("missing")

    check(root.tag == f"{{{ASM_V1}}}assembly" and root.get("manifestVersion") == "1.0",
          f"the root is {root.tag} of version {root.get('manifestVersion')}")
    identity = one("v1:assemblyIdentity", "identity")
    wanted_identity = {"type": "win32", "name": "Quorvant", "version": version, "processorArchitecture": "amd64"}
    check(dict(identity.attrib) == wanted_identity, f"identity {dict(identity.attrib)}")
    level = one("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel", "execution level")
    check(dict(level.attrib) == {"level": "asInvoker", "uiAccess": "false"}, f"execution level {dict(level.attrib)}")
    systems = [e.get("Id") for e in root.findall("compat:compatibility/compat:application/compat:supportedOS", NAMESPACES)]
    check(systems == [WINDOWS_10_AND_11], f"supported systems {systems}, not Windows 10 and 11 {WINDOWS_10_AND_11}")
    settings = "v3:application/v3:windowsSettings/"
    aware = one(settings + "s2005:dpiAware", "dpiAware").text
    awareness = one(settings + "s2016:dpiAwareness", "dpiAwareness").text
    # Windows takes the first value of dpiAwareness it knows; dpiAware is for those before it.
    check(awareness is not None and [v.strip() for v in awareness.split(",")][0] == "PerMonitorV2",
          f"dpiAwareness {awareness!r} does not ask first for PerMonitorV2")
    check(aware is not None and aware.strip().lower() in ("true/pm", "per monitor"),
          f"dpiAware {aware!r} is no per-monitor fallback")
    controls = one("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", "dependency")
    wanted_controls = {"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
                       "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"}
    check(dict(controls.attrib) == wanted_controls, f"dependency {dict(controls.attrib)}")
    print(f"manifest {name_of(groups[0])}, language {languages(groups[0])}: {identity.get('name')} "
          f"{identity.get('version')} {identity.get('processorArchitecture')}, {level.get('level')}, "
          f"supportedOS {systems}, dpiAwareness {awareness!r}, dpiAware {aware!r}, "
          f"{controls.get('name')} {controls.get('version')}")


def check_version(pe, version, product_version):
    groups = entries(pe, RT_VERSION)
    check(len(groups) == 1 and groups[0].id == 1, f"version resources: {[name_of(g) for g in groups]}, not one, 1")
    if groups:
        check(languages(groups[0]) == [DUTCH], f"version resource languages {languages(groups[0])}")
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = [int(n) for n in version.split(".")]
    ms, ls = numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3]
    fields = {
        "FileVersionMS": ms, "FileVersionLS": ls, "ProductVersionMS": ms, "ProductVersionLS": ls,
        "FileFlagsMask": 0x3F, "FileFlags": 0x8, "FileOS": 0x4, "FileType": 0x1, "FileSubtype": 0,
        "FileDateMS": 0, "FileDateLS": 0,
    }
    for field, wanted in fields.items():
        got = getattr(fixed, field)
        check(got == wanted, f"{field} is {got:#x}, not {wanted:#x}")
    shown = lambda ms_, ls_: f"{ms_ >> 16}.{ms_ & 0xFFFF}.{ls_ >> 16}.{ls_ & 0xFFFF}"  # noqa: E731
    print(f"version: file {shown(fixed.FileVersionMS, fixed.FileVersionLS)}, product "
          f"{shown(fixed.ProductVersionMS, fixed.ProductVersionLS)}, flags mask {fixed.FileFlagsMask:#x}, "
          f"flags {fixed.FileFlags:#x}, OS {fixed.FileOS:#x}, type {fixed.FileType}, "
          f"subtype {fixed.FileSubtype}, date {fixed.FileDateMS}.{fixed.FileDateLS}")

    tables, translations = [], []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            tables = [(t.LangID.decode().upper(), list(t.entries.items())) for t in info.StringTable]
        elif info.Key == b"VarFileInfo":
            translations = [v.entry for v in info.Var]
    strings = [
        ("CompanyName", "nvt"), ("FileDescription", ""), ("FileVersion", version), ("InternalName", ""),
        ("LegalCopyright", ""), ("LegalTrademarks", ""), ("OriginalFilename", ""), ("ProductName", ""),
        ("ProductVersion", product_version), ("Comments", ""),
    ]
    wanted_tables = [("041304E4", [(k.encode(), v.encode()) for k, v in strings])]
    check(tables == wanted_tables, f"string tables are {tables}")
    for key, table in tables:
        print(f"string table {key}: " + ", ".join(f'{k.decode()} "{v.decode()}"' for k, v in table))
    check(translations == [{b"Translation": "0x0413 0x04e4"}], f"translations are {translations}")
    print(f"translations: {translations}")


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    exe, resources, version, product_version = sys.argv[1:]
    pe = pefile.PE(exe, fast_load=False)
    check_manifest(pe, version)
    groups = entries(pe, RT_GROUP_ICON)
    print(f"{exe}: icon groups {[name_of(g) for g in groups]}")
    # Explorer, the task bar and a shortcut show the first icon group of the directory.
    check([name_of(g) for g in groups][:1] == ["MAINICON"], "MAINICON is not the first icon group")
    check(len(groups) == 2, f"{len(groups)} icon groups, not MAINICON and the information window's")
    if groups:
        check_icon_group(pe, groups[0], f"{resources}/logo.xpm", "MAINICON")
    if len(groups) > 1:
        check_icon_group(pe, groups[1], f"{resources}/info.xpm", "information window's icon")
    check_version(pe, version, product_version)
    findings.conclude("the executable's resources are as they should be")


main()
