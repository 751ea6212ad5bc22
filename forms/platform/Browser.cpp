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

class BrowserPlatform final : public Platform {
public:
    void Started() override {
        browser::PrepareApplication();
        browser::MirrorAccessibility();
    }

    // The page embeds the Liberation faces cut to its characters, which their licence asks to
    // carry another name.
    void InstallFonts() override {
        browser::AddStandInFonts();
        InsertStandIns("Quorvant Sans", "Quorvant Serif");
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
