// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The one deadline of the window tests' waits for an event that must come.
#pragma once

namespace venstertest {

// Far beyond what a loaded machine needs, so that only an event that never comes ends a wait.
inline constexpr int TermijnMs = 60000;

}  // namespace venstertest
