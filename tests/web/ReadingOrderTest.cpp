// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The order in which the page's screen-reader mirror says what changed and reads a message:
// the order a sighted player reads a window, whatever order the objects come in.
#include <gtest/gtest.h>

#include <QRect>
#include <QString>

#include <string>
#include <vector>

#include "forms/BrowserAccessibility.h"

namespace {

using forms::browser::Placed;

struct Geval {
    const char* naam;
    std::vector<Placed> objecten;  // in the order the window's tree might give them
    std::string verwacht;          // their texts in reading order
};

std::string Gelezen(std::vector<Placed> objecten) {
    forms::browser::InReadingOrder(objecten);
    std::string tekst;
    for (const Placed& object : objecten) {
        tekst += (tekst.empty() ? "" : " ") + object.text.toStdString();
    }
    return tekst;
}

// Each case a layout of the game's windows, its objects out of order: the tree gives them in
// the order they were made, which only happens to be the reading order today.
TEST(ReadingOrderTest, linesFromTheTopEachFromTheLeft) {
    const Geval gevallen[] = {
        // A scored row: the cells (top 8, 28 high), the digits three pixels lower and narrower,
        // and the count beside the next row, below them.
        {"row",
         {{QRect(24, 45, 41, 21), "1296", 1}, {QRect(234, 11, 8, 19), "zwart", 2}, {QRect(151, 8, 24, 28), "C", 3},
          {QRect(97, 8, 24, 28), "A", 4}, {QRect(218, 11, 8, 19), "wit", 5}, {QRect(177, 8, 24, 28), "D", 6},
          {QRect(124, 8, 24, 28), "B", 7}},
         "A B C D wit zwart 1296"},
        // A digit that starts lower than the cells still reads after them on their line.
        {"digit first", {{QRect(218, 11, 8, 19), "1", 1}, {QRect(97, 8, 24, 28), "A", 2}}, "A 1"},
        // One sentence over two lines of 25 pixels, 21 apart: two lines.
        {"sentence",
         {{QRect(11, 101, 302, 25), "die past", 1}, {QRect(16, 80, 281, 25), "Er is", 2},
          {QRect(16, 24, 281, 25), "Niet goed", 3}},
         "Niet goed Er is die past"},
        // The notepad's column: one letter a line, top to bottom.
        {"column",
         {{QRect(136, 119, 17, 25), "C", 1}, {QRect(136, 55, 17, 25), "A", 2}, {QRect(136, 87, 17, 25), "B", 3}},
         "A B C"},
        {"nothing", {}, ""},
    };
    for (const Geval& geval : gevallen) {
        EXPECT_EQ(Gelezen(geval.objecten), geval.verwacht) << geval.naam;
    }
}

}  // namespace
