// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A window's first place, with the frame the window manager will put around it.
#include "forms/placement/Placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "forms/placement/OnScreen.h"
#include "forms/placement/X11.h"

namespace forms::placement {

namespace {

// A Wayland compositor places every window itself; a client cannot.
bool CompositorPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

void Place(QWidget& window, bool centred, QPoint designed) {
    if (CompositorPlacesWindows()) {
        return;
    }
    // Placement is of the whole window, frame included; the frame is known before mapping
    // only by asking the window manager, so the window never jumps after it appears.
    const QMargins frame = x11::FrameExtents(window);
    QRect outer(designed, window.size().grownBy(frame));
    QScreen* screen = centred ? nullptr : QGuiApplication::screenAt(outer.topLeft());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        if (centred) {
            outer.moveCenter(area.center());
        }
        outer = KeptOnScreen(outer, area);
    }
    // Before the first showing the window is moved by its client area.
    window.move(outer.topLeft() + QPoint(frame.left(), frame.top()));
}

}  // namespace forms::placement
