// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The layer on Windows: the system's own fonts, and the frame as the system draws it.
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include "forms/platform/Platform.h"
#include "forms/platform/Win32.h"

namespace forms {

namespace {

// Windows has the families themselves, and its own substitutions where one is missing.
class WindowsPlatform final : public Platform {
public:
    // Windows' bitmap families come in strikes drawn for 96 dpi. At another scale Qt picks a
    // strike by its size at 96 dpi and enlarges it by the scale, so the text is coarse and may be
    // wider than its box (docs/window-layer.md). There they are drawn in Microsoft Sans Serif, the
    // scalable face Windows has with MS Sans Serif's metrics. The primary screen's scale decides,
    // as the windows are made.
    QString FontFamily(const std::string& name) override {
        if (name == "MS Sans Serif" || name == "Small Fonts") {
            const QScreen* screen = QGuiApplication::primaryScreen();
            if (screen != nullptr && screen->devicePixelRatio() != 1.0) {
                return QStringLiteral("Microsoft Sans Serif");
            }
        }
        return QString::fromStdString(name);
    }

    // The system's answer, once the native window exists. Not Qt's frame margins: Qt 6.4 takes
    // Windows 10's invisible resize border off every frame, also off a fixed dialog frame that
    // has a thinner one, so they come out too small, at the sides and bottom even below zero
    // (docs/window-layer.md), and a window kept on screen by them would reach past its edge.
    std::optional<QMargins> FrameBeforeMapping(QWidget& window) override { return win32::VisibleFrame(window); }
};

}  // namespace

Platform& TargetPlatform() {
    static WindowsPlatform platform;
    return platform;
}

}  // namespace forms
