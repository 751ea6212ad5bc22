// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The running program names itself to the desktop by the id its desktop entry and icons carry.
#include "tests/support/Vensters.h"

#include <QGuiApplication>

namespace {

class BureaubladTest : public venstertest::VenstersTest {};

// Guards the match with the installed entry: without it Wayland shows no window icon and a
// dock cannot tell which menu entry the window belongs to.
TEST_F(BureaubladTest, desktopFileNameIsTheApplicationId) {
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), QUORVANT_APP_ID);
}

}  // namespace
