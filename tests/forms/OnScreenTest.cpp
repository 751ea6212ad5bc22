// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Where a whole window goes on its screen's free area: each edge it could leave, and a window too large;
// and where only the window manager knows the frame, the gravity it places the whole window by.
#include <gtest/gtest.h>

#include <utility>

#include "forms/placement/OnScreen.h"

namespace {

struct Case {
    const char* what;
    QRect window;
    QRect area;
    QPoint expected;
};

// Guards the rule as the desktop tests cannot reach it: edges on the left and at the top, a free
// area that does not start at the screen's corner (a panel at the top, a second screen), and the
// sizes right at the area's.
TEST(OnScreen, aWindowIsMovedInJustFarEnoughOrKeepsItsTopLeftCornerInside) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect panelBelow(0, 0, 1280, 904);
    const QRect panelAbove(0, 40, 1280, 984);
    const QRect secondScreen(1280, 0, 1024, 768);
    const Case cases[] = {
        {"fits: stays", {731, 102, 170, 567}, screen, {731, 102}},
        {"fits exactly", {0, 0, 1280, 1024}, screen, {0, 0}},
        {"off the right edge", {1096, 153, 254, 840}, screen, {1026, 153}},
        {"off the bottom, above a panel", {731, 400, 170, 567}, panelBelow, {731, 337}},
        {"off the right and the bottom", {731, 102, 170, 567}, QRect(0, 0, 800, 600), {630, 33}},
        {"off the left edge", {-30, 100, 200, 100}, screen, {0, 100}},
        {"under a panel at the top", {100, 10, 200, 100}, panelAbove, {100, 40}},
        {"wider than the area", {-100, 50, 1300, 100}, screen, {0, 50}},
        {"taller than the area, centred above it", {177, -56, 924, 1133}, screen, {177, 0}},
        {"one pixel taller than the area", {0, 0, 100, 985}, panelAbove, {0, 40}},
        {"on a second screen, off its right edge", {2200, 100, 200, 100}, secondScreen, {2104, 100}},
        {"left of a second screen", {1000, 100, 200, 100}, secondScreen, {1280, 100}},
    };
    for (const Case& c : cases) {
        const QRect kept = forms::KeptOnScreen(c.window, c.area);
        // As pairs, which a failure prints as numbers.
        EXPECT_EQ(std::pair(kept.x(), kept.y()), std::pair(c.expected.x(), c.expected.y())) << c.what;
        EXPECT_EQ(std::pair(kept.width(), kept.height()), std::pair(c.window.width(), c.window.height())) << c.what;
    }
}

struct GravityCase {
    const char* what;
    QSize client;
    QRect area;
    bool centred;
    QPoint designed;
    QPoint client_at;
    int gravity;
};

// Guards the reference point each direction takes where the frame is not known: the centre of a
// centred window (so any frame is shared out evenly), the designed outer corner, and the area's
// edge a window is moved in to, with the corner of the window that lies against that edge.
TEST(OnScreen, withoutTheFrameTheWindowManagerPlacesTheWholeWindowByTheGravityOfItsReferencePoint) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect panelAbove(0, 40, 1280, 984);
    const QRect small(0, 0, 800, 600);
    constexpr int northWest = 1, north = 2, west = 4, centre = 5, southEast = 9;
    const GravityCase cases[] = {
        {"centred", {461, 556}, screen, true, {}, {409, 234}, centre},
        {"centred below a panel at the top", {450, 357}, panelAbove, true, {}, {415, 353}, centre},
        {"centred, wider than the area", {1300, 556}, screen, true, {}, {0, 234}, west},
        {"centred, taller than the area", {461, 1100}, screen, true, {}, {409, 0}, north},
        {"at its designed corner", {168, 546}, screen, false, {731, 102}, {731, 102}, northWest},
        {"its corner moved in to the right and bottom edges", {168, 546}, small, false, {731, 102}, {632, 54},
         southEast},
        {"its corner left of the area", {168, 546}, panelAbove, false, {-20, 10}, {0, 40}, northWest},
        {"larger than the area at its corner", {900, 700}, small, false, {731, 102}, {0, 0}, northWest},
    };
    for (const GravityCase& c : cases) {
        const forms::GravityPlace place = forms::PlacedByGravity(c.client, c.area, c.centred, c.designed);
        EXPECT_EQ(std::pair(place.client.x(), place.client.y()), std::pair(c.client_at.x(), c.client_at.y())) << c.what;
        EXPECT_EQ(place.gravity, c.gravity) << c.what;
    }
}

}  // namespace
