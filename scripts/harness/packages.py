# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""What the tests of the static builds' packages share (tests/windows/installer.py,
tests/windows/check-notices.py, tests/web/check-package.py): the package archive's files with
the build's notices in it, the notices' list of components and their sections, and the source
archive beside the packages, read back as a player or a packager gets them."""

import hashlib
import os
import re
import subprocess
import tarfile
import zipfile

from harness import fail

RULE = "\n" + "=" * 78 + "\n"


def cpack_setting(build, name):
    """A value CMake wrote into the build's CPack configuration."""
    with open(os.path.join(build, "CPackConfig.cmake")) as f:
        match = re.search(r'^set\(' + name + r' "([^"]*)"\)', f.read(), re.M)
    if not match:
        fail(f"{name} is not in {build}/CPackConfig.cmake")
    return match.group(1)


def check_archive(archive, base, wanted, notices, checks):
    """The archive holds exactly WANTED (names below BASE/), its NOTICES.txt the build's
    NOTICES; returns {name: bytes} of what it holds."""
    opened = zipfile.ZipFile(archive) if archive.endswith(".zip") else tarfile.open(archive)
    with opened as z:
        if isinstance(z, zipfile.ZipFile):
            held = {n: z.read(n) for n in z.namelist() if not n.endswith("/")}
        else:
            held = {m.name: z.extractfile(m).read() for m in z.getmembers() if m.isfile()}
    names = sorted(held)
    print(f"{os.path.basename(archive)}: {names}")
    checks.check({n.split("/", 1)[-1] for n in names} == set(wanted) and all(n.startswith(base + "/") for n in names),
                 f"{os.path.basename(archive)} holds {names}, not {sorted(wanted)} in {base}/")
    if base + "/NOTICES.txt" in held:
        with open(notices, "rb") as f:
            checks.check(held[base + "/NOTICES.txt"] == f.read(),
                         f"the NOTICES.txt of {os.path.basename(archive)} is not the build's")
    return {n.split("/", 1)[-1]: data for n, data in held.items()}


def components(notices):
    """The notices' numbered list at the top, before the first section: {name: licence}."""
    head = notices.split(RULE, 1)[0]
    return {m.group(1): m.group(2) for m in re.finditer(r"^ +\d+\. (.+?): (.+)$", head, re.M)}


def section(notices, name):
    """The section of the notices under NAME, up to the next component's heading (a licence
    text may hold rules of its own), or "" if there is none."""
    heading = RULE + "{}" + RULE
    start = notices.find(heading.format(name))
    if start < 0:
        return ""
    body = start + len(heading.format(name))
    ends = [at for n in components(notices) if (at := notices.find(heading.format(n), body)) >= 0]
    return notices[start:min(ends, default=len(notices))]


def check_source_archive(path, version, source_dir, debian_sources, checks):
    """The Corresponding Source: the game's files as they stand, and the Debian source packages
    DEBIAN_SOURCES whole, each file as its .dsc's checksum names it. Returns {name: bytes} of
    the files beside the game's, by their names below the archive's top folder."""
    size = os.path.getsize(path)
    top = f"quorvant-{version}-source"
    with tarfile.open(path) as tar:
        members = {m.name: m for m in tar.getmembers() if m.isfile()}
        print(f"source archive {os.path.basename(path)}: {size / 1e6:.1f} MB, {len(members)} files")
        for name in sorted(n for n in members if not n.startswith(f"{top}/quorvant/")):
            print(f"  {name[len(top) + 1:]}: {members[name].size / 1e6:.2f} MB")
        game = {n[len(top) + 10 :]: m for n, m in members.items() if n.startswith(f"{top}/quorvant/")}
        listed = subprocess.run(["git", "-C", source_dir, "ls-files", "--cached", "--others", "--exclude-standard"],
                                capture_output=True, text=True, check=True).stdout.split("\n")
        wanted = {f for f in listed if f and os.path.isfile(os.path.join(source_dir, f))}
        checks.check(set(game) == wanted, f"the game's source differs from the checkout: missing "
                     f"{sorted(wanted - set(game))[:5]}, extra {sorted(set(game) - wanted)[:5]}")
        for name in sorted(wanted & set(game)):
            with open(os.path.join(source_dir, name), "rb") as f:
                checks.check(tar.extractfile(game[name]).read() == f.read(), f"{name} in the source archive differs")
        dscs = [n for n in members if n.endswith(".dsc")]
        checks.check({os.path.basename(os.path.dirname(n)) for n in dscs} == set(debian_sources),
                     f"the Debian source packages are {dscs}, not {sorted(debian_sources)}")
        for dsc in dscs:
            text = tar.extractfile(members[dsc]).read().decode()
            block = re.search(r"^Checksums-Sha256:\n((?: .+\n)+)", text, re.M)
            checks.check(block is not None, f"{os.path.basename(dsc)} names no files")
            for line in block.group(1).splitlines() if block else []:
                digest, _, name = line.split()
                member = members.get(os.path.join(os.path.dirname(dsc), name))
                ok = member is not None and hashlib.sha256(tar.extractfile(member).read()).hexdigest() == digest
                checks.check(ok, f"{name}, which {os.path.basename(dsc)} names, is not in the archive as it names it")
        checks.check(f"{top}/README.txt" in members, "the source archive has no README.txt")
        return {n[len(top) + 1:]: tar.extractfile(m).read() for n, m in members.items()
                if not n.startswith(f"{top}/quorvant/") and not n.endswith((".xz", ".gz", ".bz2"))}
