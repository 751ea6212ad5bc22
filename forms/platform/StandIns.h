// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Free stand-ins for the Windows font families, where a platform has none of them.
#pragma once

#include "forms/Private.h"

#include <span>

namespace forms {

// A Windows family the windows name, and the free family drawn in its place.
struct StandIn {
    const char* original;
    const char* family;
};

// Tells Qt to draw each family of `table` in its stand-in.
void InsertStandIns(std::span<const StandIn> table);

}  // namespace forms
