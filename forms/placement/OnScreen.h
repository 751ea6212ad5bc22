// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Where a whole window goes so that the player can reach all of it: inside its screen's free area,
// also where only the window manager knows how large its frame will be.
#pragma once

#include "forms/Private.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace forms {

// `window` (frame included) moved just far enough to lie inside `area`, each direction on its own;
// a window larger than the area keeps its top-left corner inside, so its title bar stays reachable.
constexpr QRect KeptOnScreen(QRect window, const QRect& area) {
    const auto keep = [](int start, int length, int areaStart, int areaLength) {
        if (length >= areaLength || start < areaStart) {
            return areaStart;
        }
        const int areaEnd = areaStart + areaLength;
        return start + length > areaEnd ? areaEnd - length : start;
    };
    window.moveTo(keep(window.left(), window.width(), area.left(), area.width()),
                  keep(window.top(), window.height(), area.top(), area.height()));
    return window;
}

// ICCCM window gravity: the point of the whole window that the window manager puts where that
// point of the client area was asked to be. 1 to 9 run north-west, north, north-east, west,
// centre, ... south-east; the client area's own corner (static) is 10.
inline constexpr int kStaticGravity = 10;

// The client area's first place, and the gravity by which a window manager that knows the frame
// (and has not said it) places the whole window: centred on `area`, or with its outer top-left
// corner at `designed`, moved in where it would leave the area, as KeptOnScreen. Each direction
// takes as its reference the start, the centre or the end of the window; only a window that fits
// without its frame but not with it still leaves the area, which the frame is needed for.
struct GravityPlace {
    QPoint client;
    int gravity;
};

constexpr GravityPlace PlacedByGravity(QSize client, const QRect& area, bool centred, QPoint designed) {
    // (the client's start, the reference: 0 its start, 1 its centre, 2 its end) in one direction.
    struct Along {
        int start;
        int reference;
    };
    const auto along = [centred](int length, int areaStart, int areaLength, int wanted) {
        if (length >= areaLength || (!centred && wanted < areaStart)) {
            return Along{areaStart, 0};
        }
        if (centred) {
            return Along{areaStart + (areaLength - length) / 2, 1};
        }
        if (wanted + length > areaStart + areaLength) {
            return Along{areaStart + areaLength - length, 2};
        }
        return Along{wanted, 0};
    };
    const Along x = along(client.width(), area.left(), area.width(), designed.x());
    const Along y = along(client.height(), area.top(), area.height(), designed.y());
    return {QPoint(x.start, y.start), 1 + x.reference + 3 * y.reference};
}

}  // namespace forms
