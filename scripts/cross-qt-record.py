#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""Records what a static Qt build was made of, so that the notices of a program linked against
it can follow the build rather than a list written by hand.

Usage: cross-qt-record.py SOURCE BUILD OUT

SOURCE is the Qt source tree the build was configured from, BUILD its configured Ninja build
folder. OUT receives:
  record.json  for every object of every static library and object library the build installs,
               the files of SOURCE that went into it: what the compiler read (from Ninja's
               record of the build, or, for a build folder only configured, by asking the
               compiler with -M: either way features and platform #ifs count as configured)
               and, for generated sources such as Qt's resource files, the inputs they were
               generated from; and for each of those files the licence and copyright lines of
               its head (SPDX-License-Identifier, Copyright);
  qt/          every qt_attribution.json of SOURCE, the licence files they name, and Qt's own
               LICENSES folder, under their paths in SOURCE.
"""

import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing of the import is left in the source tree
from static_notices import attribution_entries  # noqa: E402

# Objects as CMake names them: .obj for Windows targets, .o for the others (WebAssembly).
OBJECT_SUFFIXES = (".obj", ".o")


def ninja_tokens(line):
    """The space-separated paths of a build line, with Ninja's $ escapes resolved."""
    tokens, current, i = [], "", 0
    while i < len(line):
        c = line[i]
        if c == "$" and i + 1 < len(line):
            current += line[i + 1]
            i += 2
            continue
        if c == " ":
            if current:
                tokens.append(current)
            current = ""
        else:
            current += c
        i += 1
    if current:
        tokens.append(current)
    return tokens


def ninja_edges(build):
    """Every build statement of build.ninja as (outputs, rule, inputs), inputs explicit and
    implicit (order-only ones are no inputs of the result)."""
    with open(os.path.join(build, "build.ninja")) as f:
        text = re.sub(r"(?<!\$)\$\n[ \t]*", "", f.read())
    edges = []
    for line in text.splitlines():
        if not line.startswith("build "):
            continue
        # The colon that ends the outputs is the first one not escaped as $:.
        match = re.search(r"(?<!\$):", line)
        outputs = [t.replace("${cmake_ninja_workdir}", "") for t in ninja_tokens(line[6 : match.start()]) if t != "|"]
        rest = ninja_tokens(line[match.end() :])
        rule, inputs = rest[0], []
        for token in rest[1:]:
            if token == "||":
                break
            if token != "|":
                inputs.append(token)
        edges.append((outputs, rule, inputs))
    return edges


def make_deps(path):
    """The prerequisites of a Makefile rule written by the compiler's -M."""
    with open(path) as f:
        text = f.read().replace("\\\n", " ")
    _, _, deps = text.partition(": ")
    return [d.replace("\\ ", " ") for d in re.split(r"(?<!\\) +", deps.strip()) if d]


def compile_deps(entry, scratch):
    """What one compile command of the build reads, by the same command with -M -MG: the
    generated files that a build not yet run lacks are named, not needed. A generated source
    that is not there yet is named alone; what it is made from is found by its producer."""
    if not os.path.isfile(os.path.join(entry["directory"], entry["file"])):
        return [entry["file"]]
    argv = shlex.split(entry["command"])
    kept, skip = [], 0
    for i, arg in enumerate(argv):
        if skip:
            skip -= 1
        elif arg in ("-o", "-MT", "-MF", "-MQ"):
            skip = 1
        elif arg == "-Xclang" and argv[i + 1:i + 2] == ["-include-pch"]:
            # A precompiled header, which a build not yet run lacks: the header it is made from
            # comes in by the -include beside it, and is read in its place.
            skip = 3
        elif arg not in ("-c", "-MD", "-MMD"):
            kept.append(arg)
    out = os.path.join(scratch, re.sub(r"[^A-Za-z0-9.]", "_", entry["output"]) + ".d")
    result = subprocess.run(kept + ["-M", "-MG", "-MF", out, "-MT", "x"], cwd=entry["directory"],
                            capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{entry['output']}: the compiler could not list what it reads:\n{result.stderr[-2000:]}")
    return make_deps(out)


def ninja_deps_log(build):
    """What each output of a finished build read, as Ninja logged it: {output: [paths]}."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if line.startswith("    ") and current is not None:
            deps[current].append(line.strip())
        elif line.strip():
            current = os.path.normpath(os.path.join(build, line.split(": #deps", 1)[0]))
            deps[current] = []
    return deps


def installed_object_key(build_path):
    """An object library's object as Qt installs it: lib/objects-<config>/TARGET/PATH for
    .../CMakeFiles/TARGET.dir/PATH; the configuration folder is left out here."""
    match = re.search(r"CMakeFiles/([^/]+)\.dir/(.+)$", build_path)
    return f"{match.group(1)}/{match.group(2)}" if match else None


def copy_attributions(source, out):
    """Every qt_attribution.json, the licence files it names and Qt's LICENSES, into out/qt."""
    qt = os.path.join(out, "qt")
    wanted = [os.path.join("LICENSES", name) for name in os.listdir(os.path.join(source, "LICENSES"))]
    for relative, entry in attribution_entries(source):
        wanted.append(os.path.join(relative, "qt_attribution.json"))
        if entry.get("LicenseFile"):
            wanted.append(os.path.normpath(os.path.join(relative, entry["LicenseFile"])))
    for relative in sorted(set(wanted)):
        if not os.path.isfile(os.path.join(source, relative)):
            continue  # a licence file Debian's source left out names a component not built here
        os.makedirs(os.path.dirname(os.path.join(qt, relative)), exist_ok=True)
        shutil.copyfile(os.path.join(source, relative), os.path.join(qt, relative))


def file_heads(source, paths):
    """The SPDX licence expression and the copyright lines that open each file, as {path:
    {"spdx": ..., "copyright": [...]}}; a file without them gets empty values."""
    heads = {}
    for path in paths:
        spdx, copyright = "", []
        with open(os.path.join(source, path), "rb") as f:
            head = f.read(4096).decode("utf-8", "replace")
        for line in head.splitlines()[:40]:
            text = re.sub(r"^\W*", "", line).strip()
            if text.startswith("SPDX-License-Identifier:"):
                spdx = text.split(":", 1)[1].strip().rstrip("*/").strip()
            elif re.match(r"Copyright\b", text, re.I):
                copyright.append(text)
        heads[path] = {"spdx": spdx, "copyright": copyright}
    return heads


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    source, build, out = (os.path.realpath(p) for p in sys.argv[1:])
    edges = ninja_edges(build)
    producer = {}
    for outputs, rule, inputs in edges:
        for output in outputs:
            producer[os.path.normpath(os.path.join(build, output))] = inputs

    # What the build installs: its static libraries, member by member, and the objects of its
    # object libraries, which a program linking Qt statically takes whole.
    archived = {}
    for outputs, rule, inputs in edges:
        if "_STATIC_LIBRARY_LINKER_" in rule:
            archived[outputs[0]] = [i for i in inputs if i.endswith(OBJECT_SUFFIXES)]
    in_archives = {o for members in archived.values() for o in members}
    compdb = json.loads(subprocess.run(["ninja", "-C", build, "-t", "compdb"], capture_output=True, text=True,
                                       check=True).stdout)
    commands = {e["output"]: e for e in compdb if e.get("output", "").endswith(OBJECT_SUFFIXES)}
    objects = {o for o in commands if o not in in_archives and installed_object_key(o)}

    logged = ninja_deps_log(build)

    def sources_of(obj):
        path = os.path.normpath(os.path.join(build, obj))
        seen, files = set(), set()
        todo = list(logged[path]) if path in logged else compile_deps(commands[obj], scratch)
        while todo:
            path = os.path.normpath(os.path.join(build, todo.pop()))
            if path in seen:
                continue
            seen.add(path)
            if path.startswith(source + os.sep):
                files.add(os.path.relpath(path, source))
            elif path.startswith(build + os.sep):
                # A generated file (a precompiled header, a resource file's source): what it
                # was made from, and what its compilation read.
                todo.extend(producer.get(path, []) + logged.get(path, []))
        return sorted(files)

    wanted = sorted(in_archives | objects)
    with tempfile.TemporaryDirectory() as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        found = dict(zip(wanted, pool.map(sources_of, wanted)))

    record = {"archives": {}, "objects": {}}
    record["files"] = file_heads(source, sorted({f for files in found.values() for f in files}))
    for archive, members in sorted(archived.items()):
        entry = record["archives"].setdefault(os.path.basename(archive), {})
        for member in members:
            # An archive keeps its members by file name; two of one name share an entry.
            name = os.path.basename(member)
            entry[name] = sorted(set(entry.get(name, [])) | set(found[member]))
    for obj in sorted(objects):
        record["objects"][installed_object_key(obj)] = found[obj]

    os.makedirs(out, exist_ok=True)
    copy_attributions(source, out)
    with open(os.path.join(out, "record.json"), "w") as f:
        json.dump(record, f, indent=1, sort_keys=True)
    print(f"recorded {len(in_archives)} archived objects in {len(archived)} libraries and {len(objects)} "
          f"objects of object libraries", file=sys.stderr)


main()
