// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The window layer in a browser: the page's fonts, the notepad's place, activation after a
// modal window and the end of the program.
#include "forms/Browser.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include <emscripten.h>

#include <array>

namespace forms::browser {

namespace {

// The faces of the stand-ins that the windows use, from Debian's font packages (forms/CMakeLists.txt).
constexpr std::array kStandInFonts{
    ":/fonts/liberation/LiberationSans-Regular.ttf", ":/fonts/liberation/LiberationSans-Bold.ttf",
    ":/fonts/liberation/LiberationSerif-Bold.ttf",   ":/fonts/dejavu/DejaVuSans.ttf",
    ":/fonts/dejavu/DejaVuSans-Bold.ttf",
};

// Between two windows side by side, as between two windows a player puts next to each other.
constexpr int kGap = 8;

}  // namespace

void PrepareApplication() { QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings); }

void AddStandInFonts() {
    for (const char* font : kStandInFonts) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    }
}

QPoint DesignedCorner(QPoint designed, const QWidget& window, const QWidget* mainWindow) {
    if (mainWindow == nullptr || mainWindow == &window || !mainWindow->isVisible()) {
        return designed;
    }
    const QRect main = mainWindow->frameGeometry();
    return QPoint(main.right() + 1 + kGap, main.top());
}

void ReturnActivation(QWidget* previous) {
    if (previous != nullptr && previous->isVisible() && QApplication::activeWindow() == nullptr) {
        previous->activateWindow();
    }
}

void ProgramEnded() {
    // From a timer, once the handler that ended the program has returned; forced, as the
    // runtime is otherwise kept alive for the browser's events, and only then is onExit called.
    emscripten_async_call([](void*) { emscripten_force_exit(0); }, nullptr, 0);
}

}  // namespace forms::browser
