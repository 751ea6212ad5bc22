// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Free stand-ins for the Windows font families, where a platform has none of them.
#pragma once

#include "forms/Private.h"

namespace forms {

// Tells Qt to draw each Windows family the windows name in a metric-compatible or close free
// family: `sans` for the sans-serif ones, `serif` for Times New Roman, DejaVu Sans for Verdana.
void InsertStandIns(const char* sans, const char* serif);

}  // namespace forms
