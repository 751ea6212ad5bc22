// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Where a whole window goes on its screen's free area: each edge it could leave, and a window too large.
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

}  // namespace
