// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A platform for the window layer's tests: its window manager answers as the test says, and
// what the layer asks of it is written down.
#pragma once

#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/platform/Platform.h"

namespace forms {

// In place of the target's platform for as long as it lives. Fonts stay the target's: they are
// installed once per process, for every test after this one too.
class FakePlatform final : public Platform {
public:
    FakePlatform() { UsePlatform(this); }
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;
    ~FakePlatform() override { UsePlatform(nullptr); }

    // The compositor places every window itself (as on Wayland).
    bool placesWindows = false;
    // The frame told before mapping; nothing: the window manager tells none.
    std::optional<QMargins> frameBeforeMapping;
    // Where the window manager has put a window it framed, asked once the window is mapped by
    // gravity; nothing: it tells nothing.
    std::function<std::optional<Framed>(QWidget&)> framed;

    // Each mapping by gravity, with its gravity.
    std::vector<int> gravities;
    // The names of the windows kept out of the task bar, once per showing.
    std::vector<std::string> keptOutOfTaskbar;
    // How often a frame was asked for before mapping.
    int framesAsked = 0;

    void InstallFonts() override { TargetPlatform().InstallFonts(); }
    QString FontFamily(const std::string& name) override { return TargetPlatform().FontFamily(name); }

    bool PlacesWindows() override { return placesWindows; }
    // Each real platform makes the native window to learn its frame, and so learns from Qt the
    // part of its frame that Qt counts.
    std::optional<QMargins> FrameBeforeMapping(QWidget& window) override {
        ++framesAsked;
        window.winId();
        return frameBeforeMapping;
    }
    void MapWithGravity(QWidget&, int gravity, const std::function<void()>& show) override {
        gravities.push_back(gravity);
        show();
    }
    std::optional<Framed> FramedGeometry(QWidget& window) override {
        return framed ? framed(window) : std::nullopt;
    }
    void KeepOutOfTaskbar(QWidget& window) override { keptOutOfTaskbar.push_back(window.objectName().toStdString()); }
};

}  // namespace forms
