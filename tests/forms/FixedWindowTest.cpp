// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A fixed window stays as its table draws it: never stretched, its stores beyond the edges never seen.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "tests/support/Termijn.h"
#include "tests/support/WidgetAccess.h"

namespace {

// Guards the states a window manager may give a fixed window (its menu's "Fullscreen", a request
// of another program): a stretched window would show its stores beyond the right edge. Each is
// undone at once and the size kept; minimised, which belongs to the window manager, stays.
TEST(FixedWindowTest, aMaximisedOrFullScreenStateIsUndoneAndStoresBeyondTheEdgesAreNeverShown) {
    forms::TApplication application;
    application.Initialize();
    forms::TForm venster(application, {.Name = "Proef", .ClientWidth = 100, .ClientHeight = 80});
    forms::TControl* binnen = venster.Add<forms::TButton>({.Name = "Binnen", .Left = 90, .Top = 70, .Width = 20, .Height = 20});
    forms::TControl* rechts = venster.Add<forms::TButton>({.Name = "Rechts", .Left = 100, .Width = 20, .Height = 20});
    forms::TControl* onder = venster.Add<forms::TButton>({.Name = "Onder", .Top = 85, .Width = 20, .Height = 20});
    venster.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(forms::WidgetOf(venster)));
    EXPECT_TRUE(binnen->Visible()) << "a control partly inside is shown";
    EXPECT_FALSE(rechts->Visible()) << "a store beyond the right edge";
    EXPECT_FALSE(onder->Visible()) << "a store beyond the bottom edge";

    QWidget* window = forms::WidgetOf(venster);
    const struct {
        const char* what;
        Qt::WindowStates asked;
        Qt::WindowStates kept;
    } states[] = {
        {"full screen", Qt::WindowFullScreen, Qt::WindowNoState},
        {"maximised", Qt::WindowMaximized, Qt::WindowNoState},
        {"maximised and full screen", Qt::WindowMaximized | Qt::WindowFullScreen, Qt::WindowNoState},
#ifndef Q_OS_WASM
        // Not in a browser, whose page has no minimised state (Qt's platform there has none).
        {"minimised and full screen", Qt::WindowMinimized | Qt::WindowFullScreen, Qt::WindowMinimized},
#endif
    };
    for (const auto& state : states) {
#ifdef Q_OS_WIN
        // On Windows no window manager gives a window states; under Wine, minimising a window that
        // leaves full screen at the same time ends minimised or not, by turns.
        if (state.kept & Qt::WindowMinimized) {
            continue;
        }
#endif
        window->setWindowState(state.asked);
        // Until the platform has taken the state too: it may hand the stretched one back.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return window->windowState() == state.kept && window->windowHandle()->windowStates() == state.kept;
        }, venstertest::TermijnMs)) << state.what << ": the state is " << window->windowState().toInt();
        EXPECT_FALSE(rechts->Visible()) << state.what;
        // As the player then sees it (a minimised window once it is restored): its own size, once
        // the platform has given the window its geometry back.
        window->setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(100, 80); }, venstertest::TermijnMs))
            << state.what << ": the window is " << window->width() << "x" << window->height();
    }
}

}  // namespace
