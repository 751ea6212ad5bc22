// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What Windows tells of a top-level window before it first shows: the frame it will draw.
#pragma once

#include "forms/Private.h"

#include <QMargins>

class QWidget;

namespace forms::win32 {

// The frame around the still hidden top-level `window`'s client area as the player will see
// it, in the window's logical pixels, each side rounded up: a window placed by it reaches no
// further than meant. Creates the native window if it does not exist yet.
QMargins VisibleFrame(QWidget& window);

}  // namespace forms::win32
