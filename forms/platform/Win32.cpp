// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A window's frame as Windows draws it, read from the system rather than from Qt.
#include "forms/platform/Win32.h"

#include <QWidget>

#include <windows.h>
#include <dwmapi.h>

#include <algorithm>
#include <cmath>

namespace forms::win32 {

QMargins VisibleFrame(QWidget& window) {
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT client{};
    POINT origin{0, 0};
    GetClientRect(hwnd, &client);
    ClientToScreen(hwnd, &origin);
    // Where the desktop window manager composes the frame, part of the window rectangle is an
    // invisible border the player sees through, and DWM tells where the visible frame ends.
    // Where it tells nothing (Wine has no DWM; Windows may not for a window never shown) the
    // whole rectangle counts: at worst a window stays that border further from an edge.
    RECT outer{};
    if (FAILED(DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &outer, sizeof outer))) {
        GetWindowRect(hwnd, &outer);
    }
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](LONG pixels) {
        return std::max(0, static_cast<int>(std::ceil(static_cast<qreal>(pixels) / ratio)));
    };
    return QMargins(logical(origin.x - outer.left), logical(origin.y - outer.top),
                    logical(outer.right - (origin.x + client.right)),
                    logical(outer.bottom - (origin.y + client.bottom)));
}

}  // namespace forms::win32
