#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""The notices beside the Windows quorvant.exe name exactly what the program carries, as its
own symbols show it: each component in the table below is named in NOTICES.txt if and only if
the unstripped executable holds a symbol of its code, read with MinGW-w64's nm. A component
that the notices name and the table does not know fails too: it needs a symbol here first.
The licence texts a component's notice must carry are looked for as well.

Usage: check-notices.py QUORVANT_EXE NOTICES_TXT
"""

import re
import subprocess
import sys

from harness import Findings, fail
from packages import components, section

# Each component as the notices name it (the start of the name), a symbol (a regular
# expression over nm's mangled names) that only its code defines, and a text its notice quotes.
COMPONENTS = [
    ("Qt 6.", r"_ZN12QApplication4execEv", "GNU LESSER GENERAL PUBLIC LICENSE"),
    ("Anti-aliasing rasterizer from FreeType 2", r"gray_raster_", "The FreeType Project LICENSE"),
    ("BLAKE2 (reference implementation)", r"blake2[sb]_compress", "CC0"),
    ("Data Compression Library (zlib)", r"\bz_inflate\b", "Jean-loup Gailly"),
    ("Easing Equations by Robert Penner", r"easeOutBounce_helper", "Robert Penner"),
    ("Efficient Binary-Decimal and Decimal-Binary Conversion Routines for IEEE Doubles", r"17double_conversion",
     "Redistribution and use in source and binary forms"),
    ("HarfBuzz-NG", r"\bhb_buffer_create\b", "Permission is hereby granted"),
    ("LibPNG", r"\bpng_create_read_struct\b", "PNG Reference Library"),
    ("MD4", r"md4_context", "public domain"),
    ("MD4C", r"\bmd_parse\b", "Permission is hereby granted"),
    ("MD5", r"MD5Transform", "Colin Plumb"),
    ("PCRE2", r"\bpcre2_compile_16\b", "PCRE2"),
    ("PCRE2 - Stack-less Just-In-Time Compiler", r"\bsljit_", "Zoltan Herczeg"),
    ("Secure Hash Algorithm SHA-1", r"sha1ProcessChunk", "Dominik Reichl"),
    # brg_endian.h is macros alone, read by the Keccak code: its sign is Keccak's.
    ("Secure Hash Algorithm SHA-3 - brg_endian", r"KeccakPermutation", "Brian Gladman"),
    ("Secure Hash Algorithm SHA-3 - Keccak", r"KeccakPermutation", "Keccak"),
    ("Secure Hash Algorithms SHA-384 and SHA-512", r"SHA384_H0", "IETF Trust"),
    ("SipHash Algorithm", r"_ZL7siphash", "Aumasson"),
    ("Smooth Scaling Algorithm", r"qSmoothScaleImage", "Imlib2"),
    ("sRGB color profile icc file", r"qInitResources_qpdf", "International Color Consortium"),
    ("TinyCBOR", r"P11CborEncoder|P9CborValue", "Intel Corporation"),
    ("Unicode Character Database (UCD)", r"uc_properties", "UNICODE, INC. LICENSE AGREEMENT"),
    ("Unicode Common Locale Data Repository (CLDR)", r"_ZL11locale_data", "UNICODE, INC. LICENSE AGREEMENT"),
    ("X Server helper", r"miRegionOp", "X Consortium"),
    ("MinGW-w64 runtime", r"__mingw_app_type", "MinGW-w64 runtime licensing"),
    ("winpthreads", r"\bpthread_mutex_lock\b", "Lockless Inc."),
    ("GCC runtime (libstdc++, libgcc)", r"__cxa_throw", "GCC RUNTIME LIBRARY EXCEPTION"),
]


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    exe, notices_path = sys.argv[1:]
    symbols = subprocess.run(["x86_64-w64-mingw32-nm", exe], capture_output=True, text=True, check=True).stdout
    if " T main" not in symbols and "WinMain" not in symbols:
        fail(f"{exe} has no symbols: the check needs the unstripped build")
    with open(notices_path, encoding="utf-8") as f:
        notices = f.read().replace("\r\n", "\n")
    listed = components(notices)
    checks = Findings()
    known = set()
    print(f"{'component':<52} {'in NOTICES.txt':<36} nm")
    for start_of_name, symbol, quoted in COMPONENTS:
        name = next((n for n in listed if n == start_of_name or (start_of_name.endswith(".") and n.startswith(start_of_name))),
                    start_of_name)
        known.add(name)
        found = re.search(symbol, symbols)
        print(f"{name[:52]:<52} {listed.get(name, '-')[:36]:<36} {found.group(0) if found else '-'}")
        checks.check(bool(found) == (name in listed),
                     f"{name}: {'linked' if found else 'not linked'} ({symbol}), "
                     f"{'named' if name in listed else 'not named'} in the notices")
        if name in listed:
            checks.check(quoted.lower() in section(notices, name).lower(), f"the notice of {name} lacks {quoted!r}")
    for name in sorted(set(listed) - known):
        checks.check(False, f"the notices name {name}, for which this check knows no symbol")
    checks.conclude(f"NOTICES.txt names the {len(listed)} components that quorvant.exe carries")


main()
