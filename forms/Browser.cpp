// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The window layer in a browser: the page's fonts, the notepad's place, the windows kept on a
// turned screen, activation after a modal window, the end of the program, and no loop started
// while another waits.
#include "forms/Browser.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QWidget>

#include <emscripten.h>

#include <algorithm>
#include <array>

// Whether a stack of the program is suspended: Emscripten's Asyncify holds its data from the
// start of the unwinding until the rewinding has ended.
EM_JS(int, quorvant_stack_waits, (), { return Asyncify.currData ? 1 : 0; });

namespace forms::browser {

namespace {

// The faces of the stand-ins that the windows use, from Debian's font packages, cut to the
// page's characters (forms/CMakeLists.txt).
constexpr std::array kStandInFonts{
    ":/fonts/liberation2/QuorvantSans-Regular.ttf", ":/fonts/liberation2/QuorvantSans-Bold.ttf",
    ":/fonts/liberation2/QuorvantSerif-Bold.ttf",   ":/fonts/dejavu/DejaVuSans.ttf",
    ":/fonts/dejavu/DejaVuSans-Bold.ttf",
};

// Between two windows side by side, as between two windows a player puts next to each other.
constexpr int kGap = 8;

// A left press without Shift inside a selection would make the text control ready to drag the
// selected text; the selection is dropped first, so the press places the cursor and selects anew.
class PressStartsNoDrag final : public QObject {
public:
    explicit PressStartsNoDrag(QPlainTextEdit& memo) : QObject(&memo), memo_(memo) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<const QMouseEvent*>(event);
            QTextCursor cursor = memo_.textCursor();
            if (press->button() == Qt::LeftButton && !(press->modifiers() & Qt::ShiftModifier) && cursor.hasSelection()) {
                cursor.clearSelection();
                memo_.setTextCursor(cursor);
            }
        }
        return false;
    }

private:
    QPlainTextEdit& memo_;
};

}  // namespace

void PrepareApplication() {
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // A turned phone refits the page to a screen of another shape: the windows keep their
    // places to the page's middle, where they were centred, and stay wholly on it where they
    // fit, as they would run off it where they stood.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QObject::connect(screen, &QScreen::geometryChanged, qApp, [was = screen->geometry()](const QRect& now) mutable {
        const QPoint shift((now.width() - was.width()) / 2, (now.height() - was.height()) / 2);
        was = now;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() == nullptr || window->windowType() == Qt::Popup) {
                continue;  // never shown yet: placed at its first showing
            }
            QRect frame = window->frameGeometry().translated(shift);
            frame.moveRight(std::min(frame.right(), now.right()));
            frame.moveBottom(std::min(frame.bottom(), now.bottom()));
            frame.moveLeft(std::max(frame.left(), now.left()));
            frame.moveTop(std::max(frame.top(), now.top()));
            window->move(frame.topLeft());
            // The page's canvas was drawn anew at its new size: each window paints itself whole.
            window->update();
        }
    });
}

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

bool LoopMayStart() { return quorvant_stack_waits() == 0; }

bool ShowError(QWidget* owner, const QString& title, const QString& text) {
    // A window no longer shown may still be the active one (a box just answered, whose
    // deactivation the page has not yet delivered) and be deleted any moment, with every box it
    // owns: the box goes to the nearest owner that is still shown.
    while (owner != nullptr && !owner->isVisible()) {
        owner = owner->parentWidget();
    }
    auto* box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> previous = QApplication::activeWindow();
    QObject::connect(box, &QDialog::finished, box, [previous] { ReturnActivation(previous); });
    // Not show(), which the page's platform turns full screen.
    box->setVisible(true);
    return true;
}

void PrepareTextBox(QPlainTextEdit& memo) {
    memo.verticalScrollBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    memo.horizontalScrollBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    memo.viewport()->installEventFilter(new PressStartsNoDrag(memo));
}

}  // namespace forms::browser
