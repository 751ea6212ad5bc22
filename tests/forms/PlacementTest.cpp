// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Where a window first shows, against a window manager the test plays: told frames, gravity,
// the one corrective move, a compositor that places windows itself, and the task bar.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/WidgetAccess.h"

// Rectangles and points as a failure names them.
void PrintTo(const QRect& r, std::ostream* os) { *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y(); }
void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace {

constexpr QSize kClient(200, 100);
// Left, top, right, bottom: a title bar and thin borders.
constexpr QMargins kFrame(4, 24, 4, 4);

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window manager that follows no gravity: it puts the client area of every window it frames
// at `client`, whatever the layer asked for.
std::function<std::optional<forms::Framed>(QWidget&)> FramesAt(QPoint client) {
    return [client](QWidget& window) { return forms::Framed{QRect(client, window.size()), kFrame}; };
}

// The client area's first place, a window manager's part in it and, once framed, the correction.
TEST(PlacementTest, theWholeWindowLandsInItsPlaceWhateverTheWindowManagerTells) {
    forms::TApplication application;
    application.Initialize();
    const QRect area = WorkArea();
    ASSERT_GE(area.width(), 600);
    ASSERT_GE(area.height(), 400);
    // The whole window's size, frame included, and where its outer corner goes centred.
    const QSize whole = kClient.grownBy(kFrame);
    const QPoint centred = area.topLeft() + QPoint((area.width() - whole.width()) / 2, (area.height() - whole.height()) / 2);
    const QPoint frameCorner(kFrame.left(), kFrame.top());
    const struct {
        const char* what;
        bool centred;
        QPoint designed;  // relative to the work area's corner
        std::optional<QMargins> told;
        // The window manager's own place for the framed client area, relative to the work area's corner.
        std::optional<QPoint> framedAt;
        std::vector<int> gravities;
        QPoint client;  // where the client area ends, relative to the work area's corner
    } cases[] = {
        // Told beforehand: the client area goes where the whole window fits, and maps as it is.
        {"centred, frame told", true, {}, kFrame, std::nullopt, {}, centred - area.topLeft() + frameCorner},
        {"designed, frame told", false, {30, 40}, kFrame, std::nullopt, {}, QPoint(30, 40) + frameCorner},
        {"designed past the right and bottom edges, frame told", false, {area.width() - 50, area.height() - 20}, kFrame,
         std::nullopt, {}, QPoint(area.width() - whole.width(), area.height() - whole.height()) + frameCorner},
        // Not told: the window manager places the whole window by the gravity of the client
        // area's reference point; it tells nothing afterwards, so nothing is moved.
        {"centred, not told", true, {}, std::nullopt, std::nullopt, {5},
         QPoint((area.width() - kClient.width()) / 2, (area.height() - kClient.height()) / 2)},
        {"designed, not told", false, {30, 40}, std::nullopt, std::nullopt, {1}, {30, 40}},
        {"designed past the right edge, not told", false, {area.width() - 50, 40}, std::nullopt, std::nullopt, {3},
         {area.width() - kClient.width(), 40}},
        {"designed past the bottom right corner, not told", false, {area.width() - 50, area.height() - 20},
         std::nullopt, std::nullopt, {9}, {area.width() - kClient.width(), area.height() - kClient.height()}},
        // Framed elsewhere: one move puts the whole window in its place.
        {"centred, framed 20 px off", true, {}, std::nullopt, centred - area.topLeft() + frameCorner + QPoint(20, 10),
         {5}, centred - area.topLeft() + frameCorner},
        {"designed, framed without the frame counted", false, {30, 40}, std::nullopt, QPoint(30, 40), {1},
         QPoint(30, 40) + frameCorner},
        // Framed in place, or a pixel off (a rounding of the scale): no move.
        {"designed, framed in place", false, {30, 40}, std::nullopt, QPoint(30, 40) + frameCorner, {1},
         QPoint(30, 40) + frameCorner},
        {"designed, framed a pixel off", false, {30, 40}, std::nullopt, QPoint(31, 39) + frameCorner, {1},
         QPoint(31, 39) + frameCorner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::FakePlatform platform;
        platform.frameBeforeMapping = c.told;
        if (c.framedAt) {
            platform.framed = FramesAt(area.topLeft() + *c.framedAt);
        }
        forms::TForm window(application,
                            {.Name = "Main", .ClientWidth = kClient.width(), .ClientHeight = kClient.height(),
                             .Position = c.centred ? forms::TPosition::poScreenCenter : forms::TPosition::poDesigned,
                             .Left = area.left() + c.designed.x(), .Top = area.top() + c.designed.y()});
        window.Show();
        EXPECT_EQ(platform.gravities, c.gravities);
        EXPECT_EQ(forms::WidgetOf(window)->geometry(), QRect(area.topLeft() + c.client, kClient));
    }
}

// Where the compositor places every window, the layer moves none: not at the first showing,
// whatever frame would be known, and not when a window shows again.
TEST(PlacementTest, whereTheCompositorPlacesWindowsNoneIsMoved) {
    forms::TApplication application;
    application.Initialize();
    forms::FakePlatform platform;
    platform.placesWindows = true;
    platform.frameBeforeMapping = kFrame;
    platform.framed = FramesAt(QPoint(300, 200));
    forms::TForm window(application, {.Name = "Main", .ClientWidth = kClient.width(), .ClientHeight = kClient.height(),
                                      .Position = forms::TPosition::poDesigned, .Left = 30, .Top = 40});
    QWidget* widget = forms::WidgetOf(window);
    window.Show();
    EXPECT_EQ(platform.framesAsked, 0);
    EXPECT_TRUE(platform.gravities.empty());
    EXPECT_NE(widget->geometry().topLeft(), QPoint(30, 40) + QPoint(kFrame.left(), kFrame.top()));
    widget->hide();
    const QPoint moved = widget->pos() + QPoint(50, 50);
    widget->move(moved);
    window.Show();
    EXPECT_EQ(widget->pos(), moved) << "a window shown again is left where the compositor has it";
}

// The notepad, shown modelessly, goes out of the task bar at every showing; the main window and
// a modal dialog, which the window manager keeps out by its owner, are never asked for.
TEST(PlacementTest, onlyAModelessSecondaryWindowIsKeptOutOfTheTaskBar) {
    forms::TApplication application;
    application.Initialize();
    forms::FakePlatform platform;
    forms::TForm main(application, {.Name = "Main", .ClientWidth = 120, .ClientHeight = 80});
    forms::TForm notepad(application, {.Name = "Notepad", .ClientWidth = 120, .ClientHeight = 80});
    forms::TForm dialog(application, {.Name = "Dialog", .ClientWidth = 120, .ClientHeight = 80});
    main.Show();
    application.OnModal = [](forms::TForm& form) { form.Close(); };
    dialog.ShowModal();
    notepad.Show();
    notepad.Close();
    notepad.Show();
    EXPECT_EQ(platform.keptOutOfTaskbar, (std::vector<std::string>{"Notepad", "Notepad"}));
}

}  // namespace
