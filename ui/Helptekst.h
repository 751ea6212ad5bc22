// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The information window's help text: short Dutch lines with hard breaks.
#pragma once

#include <string_view>

// Lines separated by "\n", none longer than 63 characters.
extern const std::string_view Helptekst;
