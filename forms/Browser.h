// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the window layer does differently in a browser (Qt's WebAssembly platform), where the
// page is the desktop; elsewhere each of these does nothing.
#pragma once

#include "forms/Private.h"

#include <QPoint>

class QWidget;

namespace forms::browser {

#ifdef Q_OS_WASM

// Once the application object exists. A window's native handle makes its parent's other
// children native as well (Qt's default); a dialog of the main window asks for its handle to
// learn its frame, and every native child would be drawn in the page as a window of its own.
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

#else

inline void PrepareApplication() {}
inline void AddStandInFonts() {}
inline QPoint DesignedCorner(QPoint designed, const QWidget&, const QWidget*) { return designed; }
inline void ReturnActivation(QWidget*) {}
inline void ProgramEnded() {}

#endif

}  // namespace forms::browser
