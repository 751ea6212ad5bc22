// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Inside the layer only: how a destruction that would leave a dangling window is refused.
#pragma once

#include "forms/Private.h"

#include <string>

namespace forms {

// Stops the program with `what` on the error stream: a window destroyed where code still runs in
// it, or one that outlives its application. Every build refuses so, not only the sanitizers'.
[[noreturn]] void RefuseDestruction(const std::string& what);

}  // namespace forms
