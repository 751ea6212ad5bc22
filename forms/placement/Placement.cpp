// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A window's first place, with the frame the window manager will put around it.
#include "forms/placement/Placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "forms/placement/OnScreen.h"
#ifdef Q_OS_WIN
#include "forms/placement/Win32.h"
#else
#include "forms/placement/X11.h"
#endif

namespace forms::placement {

namespace {

// A Wayland compositor places every window itself; a client cannot.
bool CompositorPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The frame the still unmapped top-level `window` will get: on X11 the window manager's
// answer; on Windows the system's, once its native window exists. Not Qt's frame margins
// there: Qt 6.4 takes Windows 10's invisible resize border off every frame, also off a fixed
// dialog frame that has a thinner one, so they come out too small, at the sides and bottom
// even below zero (-1 at 200 %), and a window kept on screen by them reached past its edge.
QMargins FrameBeforeMapping(QWidget& window) {
#ifdef Q_OS_WIN
    return win32::VisibleFrame(window);
#else
    return x11::FrameExtents(window);
#endif
}

}  // namespace

void Place(QWidget& window, bool centred, QPoint designed) {
    if (CompositorPlacesWindows()) {
        return;
    }
    // Placement is of the whole window, frame included; the frame is known before mapping
    // only by asking for it, so the window never jumps after it appears.
    const QMargins frame = FrameBeforeMapping(window);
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
    // move() places a window by as much of its frame as Qt knows before mapping: on Windows
    // all of it, from the window's style; on X11 none, so there the client goes inside it.
    const QPoint counted = window.geometry().topLeft() - window.pos();
    window.move(outer.topLeft() + QPoint(frame.left(), frame.top()) - counted);
}

}  // namespace forms::placement
