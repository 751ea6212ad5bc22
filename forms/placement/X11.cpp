// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// X11 window-manager requests on Qt's own xcb connection; without xcb they do nothing.
#include "forms/placement/X11.h"

#include <QWidget>

#ifdef QUORVANT_X11
#include <QGuiApplication>
#include <QThread>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace forms::x11 {

#ifdef QUORVANT_X11

namespace {

// True when the program runs on an X server (Qt's xcb platform).
bool Active() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

PropertyReply Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1024);
    return PropertyReply(xcb_get_property_reply(c, cookie, nullptr), &std::free);
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

bool Supported(xcb_connection_t* c, xcb_atom_t wanted) {
    const PropertyReply reply = Property(c, Root(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted) {
            return true;
        }
    }
    return false;
}

void SendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

}  // namespace

QMargins FrameExtents(QWidget& window) {
    xcb_connection_t* c = Active() ? Connection() : nullptr;
    if (c == nullptr) {
        return {};
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!Supported(c, request)) {
        return {};
    }
    SendToRoot(c, id, request);
    // The window manager answers by setting the property; Qt's event thread owns the events,
    // so ask for the property until it is there. A window manager answers within milliseconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    do {
        const PropertyReply reply = Property(c, id, extents, XCB_ATOM_CARDINAL);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            // Left, right, top, bottom, in the screen's pixels; the window is placed in Qt's.
            const qreal ratio = window.devicePixelRatioF();
            const auto logical = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
            return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
        }
        QThread::msleep(2);
    } while (std::chrono::steady_clock::now() < giveUp);
    return {};
}

void SkipTaskbar(QWidget& window) {
    xcb_connection_t* c = Active() ? Connection() : nullptr;
    if (c == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    // Appended to what is there: Qt adds its own states to these when it maps the window.
    const PropertyReply reply = Property(c, id, state, XCB_ATOM_ATOM);
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int i = 0; i < count; ++i) {
            if (atoms[i] == skip) {
                return;
            }
        }
    }
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}

#else

QMargins FrameExtents(QWidget&) { return {}; }
void SkipTaskbar(QWidget&) {}

#endif

}  // namespace forms::x11
