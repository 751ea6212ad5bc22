// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What a window tells or asks an X11 window manager before it maps: its frame, its task-bar entry.
#pragma once

#include "forms/Private.h"

#include <QMargins>

class QWidget;

namespace forms::x11 {

// The frame the window manager will put around the still unmapped top-level `window`
// (_NET_REQUEST_FRAME_EXTENTS); no margins when there is no window manager or it does not say.
QMargins FrameExtents(QWidget& window);

// Keeps the unmapped top-level `window` out of the task bar (_NET_WM_STATE_SKIP_TASKBAR).
// The window manager drops the state when the window is withdrawn, so it is set before every showing.
void SkipTaskbar(QWidget& window);

}  // namespace forms::x11
