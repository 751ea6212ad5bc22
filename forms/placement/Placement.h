// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Where a top-level window first shows: centred on the screen or at its designed corner.
#pragma once

#include "forms/Private.h"

#include <QPoint>
#include <QRect>

#include <functional>

#include "forms/placement/OnScreen.h"

class QWidget;

namespace forms::placement {

// How a window's first mapping goes, as Place decided it.
struct FirstMapping {
    // Static: the client area is mapped where Place moved it. Any other: the window manager
    // places the whole window by this ICCCM gravity, as it did not tell its frame beforehand.
    int gravity = kStaticGravity;
    bool centred = true;
    QPoint designed{};
};

// Moves the still unmapped top-level `window` towards its first place: the whole window, frame
// included, centred on the primary screen's work area, or with its outer top-left corner at
// `designed`; then moved in just far enough to lie inside that screen's work area. Where the
// compositor places every window (Wayland), nothing is moved.
FirstMapping Place(QWidget& window, bool centred, QPoint designed);

// Maps `window` by `show` (Qt's own showing) as `mapping` says. Where the window manager places
// the whole window by gravity, it is checked once framed and moved only where it is not in place.
void Map(QWidget& window, const FirstMapping& mapping, const std::function<void()>& show);

// Before the hidden `window` shows again: its client area back at `client`, where it stood when it
// was hidden. A window manager may hand a withdrawn window back at its frame's corner (mutter
// does), and Qt would show it there again, a title bar higher. Nothing where the compositor places
// every window (Wayland).
void ShowAgainAt(QWidget& window, const QRect& client);

}  // namespace forms::placement
