// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the window layer asks of the platform it runs on, named for the need; one implementation
// per target, chosen by the build, and the tests' own where a test puts one in place.
#pragma once

#include "forms/Private.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPlainTextEdit;
class QWidget;

namespace forms {

// A mapped window's client area on the screen and its frame, in Qt's pixels.
struct Framed {
    QRect client;
    QMargins frame;
};

// Each answer's default is that of a platform with nothing to add: Qt's own behaviour.
class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    // Start-up, before the toolkit exists: the Qt platform to run on, where the program chooses
    // one itself; null leaves the choice to Qt and the player.
    virtual const char* QtPlatformChoice() { return nullptr; }
    // Once the application object exists, before the first window.
    virtual void Started() {}

    // Fonts, before the first one is made: registers what the platform needs so that the
    // windows' families resolve.
    virtual void InstallFonts() {}
    // The family to draw a window's family `name` in.
    virtual QString FontFamily(const std::string& name) { return QString::fromStdString(name); }

    // Placement. Whether the compositor places every window itself, so that the layer moves none.
    virtual bool PlacesWindows() { return false; }
    // The frame the still unmapped top-level `window` will get, where it is known before mapping.
    virtual std::optional<QMargins> FrameBeforeMapping(QWidget& /*window*/) { return std::nullopt; }
    // Maps `window` through `show` so that the window manager places the whole window by ICCCM
    // `gravity` from the client area's position.
    virtual void MapWithGravity(QWidget& /*window*/, int /*gravity*/, const std::function<void()>& show) { show(); }
    // The mapped `window`'s place and frame once the window manager has framed it; nothing where
    // it does not tell.
    virtual std::optional<Framed> FramedGeometry(QWidget& /*window*/) { return std::nullopt; }
    // The outer top-left corner a window with a designed place takes on this desktop.
    virtual QPoint DesignedCorner(QPoint designed, const QWidget& /*window*/, const QWidget* /*mainWindow*/) {
        return designed;
    }

    // Brings the shown top-level `window` to the front.
    virtual void Raise(QWidget& window);
    // Keeps the unmapped top-level `window` out of the task bar, before each showing.
    virtual void KeepOutOfTaskbar(QWidget& /*window*/) {}

    // Activation. After a modal window: the `opener`, just activated again by Qt, also gets the
    // keyboard where the platform would not hand it back.
    virtual void ReclaimKeyboard(QWidget& /*opener*/) {}
    // After a modal window or a modeless one has closed: `previous` becomes active again where no
    // window manager does that.
    virtual void ReturnActivation(QWidget* /*previous*/) {}

    // Whether a loop of Qt's own (a modal window's) may start now.
    virtual bool LoopMayStart() { return true; }
    // Shows an error that escaped a handler in a way of the platform's own; false: the layer
    // shows the standard critical message box.
    virtual bool ShowError(QWidget* /*owner*/, const QString& /*title*/, const QString& /*text*/) { return false; }
    // A multi-line text control, once made.
    virtual void PrepareTextBox(QPlainTextEdit& /*memo*/) {}
    // The program has ended: every window is hidden and Qt's loop is told to stop.
    virtual void ProgramEnded() {}
};

// The platform the layer runs on: the build's target's, unless a test has put its own in place.
Platform& CurrentPlatform();
// The target's platform, made by the one implementation the build compiles.
Platform& TargetPlatform();
// Puts `platform` in place of the target's (null: the target's again). For tests, before the
// windows they make.
void UsePlatform(Platform* platform);

}  // namespace forms
