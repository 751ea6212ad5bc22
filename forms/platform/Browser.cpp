// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The layer in a browser (Qt's WebAssembly platform), where the page is the desktop; the page's
// own parts are in forms/Browser.cpp and forms/BrowserAccessibility.cpp.
#include <QWidget>
#include <QWindow>

#include "forms/Browser.h"
#include "forms/BrowserAccessibility.h"
#include "forms/platform/Platform.h"
#include "forms/platform/StandIns.h"

namespace forms {

namespace {

// As on Linux, in the faces the page embeds: the Liberation ones cut to the page's characters,
// which their licence asks to carry another name.
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Quorvant Sans"},
    {"Small Fonts", "Quorvant Sans"},
    {"Times New Roman", "Quorvant Serif"},
    {"Verdana", "DejaVu Sans"},
};

class BrowserPlatform final : public Platform {
public:
    void Started() override {
        browser::PrepareApplication();
        browser::MirrorAccessibility();
    }

    void InstallFonts() override {
        browser::AddStandInFonts();
        InsertStandIns(kStandIns);
    }

    // The title bar and border that Qt's compositor draws, from the window's style.
    std::optional<QMargins> FrameBeforeMapping(QWidget& window) override {
        window.winId();
        return window.windowHandle()->frameMargins();
    }
    QPoint DesignedCorner(QPoint designed, const QWidget& window, const QWidget* mainWindow) override {
        return browser::DesignedCorner(designed, window, mainWindow);
    }

    void ReturnActivation(QWidget* previous) override { browser::ReturnActivation(previous); }
    bool LoopMayStart() override { return browser::LoopMayStart(); }
    bool ShowError(QWidget* owner, const QString& title, const QString& text) override {
        return browser::ShowError(owner, title, text);
    }
    void PrepareTextBox(QPlainTextEdit& memo) override { browser::PrepareTextBox(memo); }
    void ProgramEnded() override { browser::ProgramEnded(); }
};

}  // namespace

Platform& TargetPlatform() {
    static BrowserPlatform platform;
    return platform;
}

}  // namespace forms
