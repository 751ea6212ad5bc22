// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A window's first place, with the frame the window manager will put around it.
#include "forms/placement/Placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <optional>

#include "forms/platform/Platform.h"

namespace forms::placement {

namespace {

// The work area a window of `outer` (frame included) goes on: the primary screen's for a centred
// one, else that of the screen under its designed corner.
std::optional<QRect> WorkArea(const QRect& outer, bool centred) {
    QScreen* screen = centred ? nullptr : QGuiApplication::screenAt(outer.topLeft());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? std::optional(screen->availableGeometry()) : std::nullopt;
}

// Where the whole window of `outer` size goes.
QRect Whole(QSize outer, bool centred, QPoint designed) {
    QRect whole(designed, outer);
    if (const std::optional<QRect> area = WorkArea(whole, centred)) {
        if (centred) {
            whole.moveCenter(area->center());
        }
        whole = KeptOnScreen(whole, *area);
    }
    return whole;
}

// Moves the client area of the unmapped `window` to `client` on the screen. move() places a
// window by as much of its frame as Qt knows before mapping: on Windows all of it, from the
// window's style; on X11 none.
void MoveClientTo(QWidget& window, QPoint client) {
    const QPoint counted = window.geometry().topLeft() - window.pos();
    window.move(client - counted);
}

}  // namespace

FirstMapping Place(QWidget& window, bool centred, QPoint designed) {
    FirstMapping mapping{kStaticGravity, centred, designed};
    Platform& platform = CurrentPlatform();
    if (platform.PlacesWindows()) {
        return mapping;
    }
    // Placement is of the whole window, frame included; the frame is known before mapping
    // only by asking for it, so the window never jumps after it appears.
    if (const std::optional<QMargins> frame = platform.FrameBeforeMapping(window)) {
        const QRect whole = Whole(window.size().grownBy(*frame), centred, designed);
        MoveClientTo(window, whole.topLeft() + QPoint(frame->left(), frame->top()));
        return mapping;
    }
    // Not told: the window manager, which knows its frame, places the whole window by gravity.
    const std::optional<QRect> area = WorkArea(QRect(designed, window.size()), centred);
    if (!area) {
        return mapping;
    }
    const GravityPlace place = PlacedByGravity(window.size(), *area, centred, designed);
    MoveClientTo(window, place.client);
    mapping.gravity = place.gravity;
    return mapping;
}

void Map(QWidget& window, const FirstMapping& mapping, const std::function<void()>& show) {
    if (mapping.gravity == kStaticGravity) {
        show();
        return;
    }
    Platform& platform = CurrentPlatform();
    platform.MapWithGravity(window, mapping.gravity, show);
    // Once framed, the frame is known: a window manager that does not follow the gravity, or a
    // window that fits only without its frame, is corrected then, in one move. The move is to the
    // place itself, so a reading taken while the window manager still frames the window costs no
    // more than a move to where the window already goes.
    const std::optional<Framed> framed = platform.FramedGeometry(window);
    if (!framed) {
        return;
    }
    const QRect whole = framed->client.marginsAdded(framed->frame);
    QPoint off = Whole(whole.size(), mapping.centred, mapping.designed).topLeft() - whole.topLeft();
    if (qMax(qAbs(off.x()), qAbs(off.y())) <= 1) {
        off = QPoint();
    }
    // Also where it is in place: Qt still holds the client's place it asked for, not the one the
    // window manager gave, and would show the window there again after it is hidden.
    window.setGeometry(framed->client.translated(off));
}

void ShowAgainAt(QWidget& window, const QRect& client) {
    if (!CurrentPlatform().PlacesWindows()) {
        window.setGeometry(client);
    }
}

}  // namespace forms::placement
