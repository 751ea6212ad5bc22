// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The executable's entry point; it reads no arguments.
#include "app/Project1.h"

int main() { return Project1(); }
