// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Where a whole window goes so that the player can reach all of it: inside its screen's free area.
#pragma once

#include "forms/Private.h"

#include <QRect>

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

}  // namespace forms
