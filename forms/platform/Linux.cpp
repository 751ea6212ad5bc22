// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The layer on a Linux desktop: X11 or Wayland, whichever Qt runs on, chosen at run time.
#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include "forms/platform/Platform.h"
#include "forms/platform/StandIns.h"
#include "forms/platform/Wayland.h"
#include "forms/platform/X11.h"

namespace forms {

namespace {

// Metric-compatible or close free families from Debian's font packages, which the Debian
// package depends on (tests/install reads this table).
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Verdana", "DejaVu Sans"},
};

// The X11 requests answer for themselves: on any Qt platform but xcb they do nothing.
class LinuxPlatform final : public Platform {
public:
    const char* QtPlatformChoice() override { return wayland::PreferXWayland() ? "xcb" : nullptr; }

    void InstallFonts() override { InsertStandIns(kStandIns); }

    // A Wayland compositor places every window itself; a client cannot.
    bool PlacesWindows() override { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
    std::optional<QMargins> FrameBeforeMapping(QWidget& window) override { return x11::FrameExtents(window); }
    void MapWithGravity(QWidget& window, int gravity, const std::function<void()>& show) override {
        x11::MapWithGravity(window, gravity, show);
    }
    std::optional<Framed> FramedGeometry(QWidget& window) override { return x11::FramedGeometry(window); }

    // Only a desktop's window system has a stacking order: Qt's platforms without one (offscreen,
    // which the tests run on) warn at every raise.
    void Raise(QWidget& window) override {
        const QString name = QGuiApplication::platformName();
        if (name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"))) {
            window.raise();
        }
    }
    void KeepOutOfTaskbar(QWidget& window) override { x11::SkipTaskbar(window); }
    void ReclaimKeyboard(QWidget& opener) override { x11::ReclaimFocus(opener); }
};

}  // namespace

Platform& TargetPlatform() {
    static LinuxPlatform platform;
    return platform;
}

}  // namespace forms
