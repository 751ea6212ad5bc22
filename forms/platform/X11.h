// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What a window tells or asks an X11 window manager before it maps: its frame, its task-bar entry.
#pragma once

#include "forms/Private.h"

#include <QMargins>

#include <functional>
#include <optional>

#include "forms/platform/Platform.h"

class QWidget;

namespace forms::x11 {

// The frame the window manager will put around the still unmapped top-level `window`
// (_NET_REQUEST_FRAME_EXTENTS); nothing when no window manager tells it before mapping (there is
// none, it does not offer the request, or it gives no answer in time).
std::optional<QMargins> FrameExtents(QWidget& window);

// Maps the unmapped top-level `window` through `show` (Qt's own mapping) so that the window
// manager places the whole window by ICCCM `gravity` from the client area's position. Qt writes
// its own gravity into the size hints as it maps, so they are rewritten while the server is
// grabbed, before the window manager can read them.
void MapWithGravity(QWidget& window, int gravity, const std::function<void()>& show);

// The mapped `window`'s client area on the screen and its frame, in Qt's pixels, once a window
// manager that announces _NET_FRAME_EXTENTS has framed it; nothing when none does so in time.
std::optional<Framed> FramedGeometry(QWidget& window);

// Where the window manager gave the X focus to `window` while a modal window blocked it, Qt passed
// the focus on to the modal window and so never takes the keyboard back: tells Qt again that the
// focus is here. Does nothing when the focus is elsewhere.
void ReclaimFocus(QWidget& window);

// Keeps the unmapped top-level `window` out of the task bar (_NET_WM_STATE_SKIP_TASKBAR).
// The window manager drops the state when the window is withdrawn, so it is set before every showing.
void SkipTaskbar(QWidget& window);

}  // namespace forms::x11
