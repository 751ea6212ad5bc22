// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A probe for the hardening check, built and read but never run: a local buffer (stack
// protector) and a copy into it whose length only the run time knows (a fortified call).
#include <cstdio>
#include <cstring>

int main(int, char** argv) {
    char buffer[16];
    std::strcpy(buffer, argv[0]);
    std::puts(buffer);
    return 0;
}
