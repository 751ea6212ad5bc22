// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the window layer does differently in a browser (Qt's WebAssembly platform), where the
// page is the desktop; the browser's platform (forms/platform/Browser.cpp) hands these on.
#pragma once

#include "forms/Private.h"

#include <QPoint>

class QPlainTextEdit;
class QString;
class QWidget;

namespace forms::browser {

// Once the application object exists. A window's native handle makes its parent's other
// children native as well (Qt's default); a dialog of the main window asks for its handle to
// learn its frame, and every native child would be drawn in the page as a window of its own.
// And when the page's screen changes its shape (a turned phone), the windows move with its
// middle and stay on it.
void PrepareApplication();

// Registers the embedded stand-in fonts with Qt: a page has no fonts of the system's.
void AddStandInFonts();

// The outer top-left corner of a window that has a designed place on the desktop: in a page,
// which is only as wide as the browser's window, it goes beside the main window instead, at
// the main window's top, unless that is the window itself or not yet shown.
QPoint DesignedCorner(QPoint designed, const QWidget& window, const QWidget* mainWindow);

// After a modal window has closed: the window that was active before it is made active again,
// as a window manager would, so that its focused control shows the focus once more.
void ReturnActivation(QWidget* previous);

// When the program ends: tells the page so (Emscripten's Module.onExit), once the event that
// ended it has been handled. In a page Qt's application loop never returns: it hands the
// browser its loop and keeps the program's stack as it is.
void ProgramEnded();

// In a page a loop of Qt's own (a modal window's exec(), a menu's, a drag's) runs by suspending
// the program's stack (asyncify), and one stack at a time can wait. While a modal window waits,
// the browser hands the program each click, key and timer on a stack of their own, where a
// second loop could never suspend: it would spin and hang the page. So the layer starts no
// loop there, and these say how.

// Whether a loop may start now: no stack of the program waits.
bool LoopMayStart();

// Shows the critical message box of an error that escaped a handler without a loop of its own:
// the handler has ended and nothing waits for the answer; the box blocks the other windows
// until it is closed, as the desktop's does.
bool ShowError(QWidget* owner, const QString& title, const QString& text);

// The help text starts no loop: its scroll bars get no menu (Qt's runs one; its own edit menu
// pops up without), and a press inside its selection starts a new selection instead of a drag
// of the selected text (Qt's drag runs one).
void PrepareTextBox(QPlainTextEdit& memo);

}  // namespace forms::browser
