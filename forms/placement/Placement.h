// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Where a top-level window first shows: centred on the screen or at its designed corner.
#pragma once

#include "forms/Private.h"

#include <QPoint>

class QWidget;

namespace forms::placement {

// Moves the still unmapped top-level `window` to its first place: the whole window, frame
// included, centred on the primary screen's work area, or with its outer top-left corner at
// `designed`; then moved in just far enough to lie inside that screen's work area. Where the
// compositor places every window (Wayland), nothing is moved.
void Place(QWidget& window, bool centred, QPoint designed);

}  // namespace forms::placement
