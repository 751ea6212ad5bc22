// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Asks the Wayland compositor, on a connection of its own, whether it draws frames for Wayland programs.
#include "forms/platform/Wayland.h"

#include <QByteArray>
#include <QtGlobal>
#include <wayland-client.h>

#include <cstring>

namespace forms::wayland {

namespace {

// Whether the compositor lists the xdg-decoration global, through which Qt asks for its frames.
bool OffersFrames(wl_display* display) {
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
                *static_cast<bool*>(data) = true;
            }
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    // The compositor lists every global before it answers the round trip.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    return offered;
}

}  // namespace

bool PreferXWayland() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsSet("DISPLAY")) {
        return false;
    }
    // Where Qt would choose Wayland by itself.
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland") {
        return false;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    const bool frames = OffersFrames(display);
    wl_display_disconnect(display);
    return !frames;
}

}  // namespace forms::wayland
