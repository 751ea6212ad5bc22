// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What a screen reader gets in a browser: the windows' accessible objects mirrored into the
// page's own accessibility tree; elsewhere Qt's platform bridge (AT-SPI, UI Automation) does it.
#pragma once

#include "forms/Private.h"

#include <QAccessible>
#include <QRect>
#include <QString>

#include <vector>

namespace forms::browser {

// Once the application object exists. Qt 6.4's WebAssembly platform has no accessibility of its
// own: from here on, after every turn of the event loop in which Qt announced a change, the
// visible windows, their controls with the names, values and descriptions Qt gives them, and the
// focused control are written into hidden elements of the page, and what the turn changed is
// said once in a live region.
void MirrorAccessibility();

// An object's text with its place on the screen.
struct Placed {
    QRect rect;
    QString text;
    QAccessible::Id id;
};

// Sorts `objects` as a sighted player reads a window: line by line from the top, each line
// from the left; an object is on a line when its middle lies within the height of the line's
// first object (a score digit beside its row's cells).
void InReadingOrder(std::vector<Placed>& objects);

}  // namespace forms::browser
