// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// X11 window-manager requests on Qt's own xcb connection; on any other Qt platform they do nothing.
#include "forms/platform/X11.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace forms::x11 {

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

// What `read` gives once it gives something, asked again every 2 ms for at most half a second.
// The window manager acts in its own time and Qt's event thread owns the events, so the server
// is asked until it is done; a window manager takes milliseconds.
template <class Read>
auto Await(Read read) -> decltype(read()) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    do {
        if (auto result = read()) {
            return result;
        }
        QThread::msleep(2);
    } while (std::chrono::steady_clock::now() < giveUp);
    return {};
}

// The window's _NET_FRAME_EXTENTS in Qt's pixels, once they are there.
std::optional<QMargins> AwaitFrameExtents(xcb_connection_t* c, xcb_window_t id, const QWidget& window) {
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    return Await([&]() -> std::optional<QMargins> {
        const PropertyReply reply = Property(c, id, extents, XCB_ATOM_CARDINAL);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
            return std::nullopt;
        }
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        // Left, right, top, bottom, in the screen's pixels; the window is placed in Qt's.
        const qreal ratio = window.devicePixelRatioF();
        const auto logical = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
        return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
    });
}

// Whether the window is shown on the screen, within the same bounded wait.
bool AwaitViewable(xcb_connection_t* c, xcb_window_t id) {
    return Await([&] {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    });
}

// WM_SIZE_HINTS: 18 cardinals, the flags first and the window gravity last.
constexpr int kSizeHintsLength = 18;
constexpr uint32_t kWinGravityFlag = 1U << 9;

}  // namespace

std::optional<QMargins> FrameExtents(QWidget& window) {
    xcb_connection_t* c = Active() ? Connection() : nullptr;
    if (c == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // A window manager that does not offer it is never asked.
    if (!Supported(c, request)) {
        return std::nullopt;
    }
    SendToRoot(c, id, request);
    return AwaitFrameExtents(c, id, window);
}

void MapWithGravity(QWidget& window, int gravity, const std::function<void()>& show) {
    xcb_connection_t* c = Active() ? Connection() : nullptr;
    if (c == nullptr) {
        show();
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Whatever happens, the server is let go again: a grab left behind would freeze the desktop.
    struct Grab {
        xcb_connection_t* c;
        explicit Grab(xcb_connection_t* connection) : c(connection) { xcb_grab_server(c); }
        ~Grab() {
            xcb_ungrab_server(c);
            xcb_flush(c);
        }
        Grab(const Grab&) = delete;
        Grab& operator=(const Grab&) = delete;
    } grab(c);
    show();
    const PropertyReply reply = Property(c, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    std::array<uint32_t, kSizeHintsLength> hints{};
    if (reply && reply->format == 32) {
        const int words = std::min(kSizeHintsLength, xcb_get_property_value_length(reply.get()) / 4);
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), static_cast<std::size_t>(words) * 4);
    }
    hints[0] |= kWinGravityFlag;
    hints[kSizeHintsLength - 1] = static_cast<uint32_t>(gravity);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        kSizeHintsLength, hints.data());
}

std::optional<Framed> FramedGeometry(QWidget& window) {
    xcb_connection_t* c = Active() ? Connection() : nullptr;
    if (c == nullptr || !Supported(c, Atom(c, "_NET_FRAME_EXTENTS"))) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::optional<QMargins> frame = AwaitFrameExtents(c, id, window);
    // The window manager tells the frame as it makes it, and shows the window once it is placed.
    if (!frame || !AwaitViewable(c, id)) {
        return std::nullopt;
    }
    // Where the client area is now: Qt hears of the window manager's move only later.
    const auto cookie = xcb_translate_coordinates(c, id, Root(c), 0, 0);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> where(
        xcb_translate_coordinates_reply(c, cookie, nullptr), &std::free);
    if (!where) {
        return std::nullopt;
    }
    const qreal ratio = window.devicePixelRatioF();
    const QPoint client(qRound(where->dst_x / ratio), qRound(where->dst_y / ratio));
    return Framed{QRect(client, window.size()), *frame};
}

void ReclaimFocus(QWidget& window) {
    xcb_connection_t* c = Active() ? Connection() : nullptr;
    if (c == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    if (!focus || focus->focus != id) {
        return;
    }
    // The server sends no FocusIn for a focus that does not change: the one Qt passed on is sent again.
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = id;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(c, 0, id, XCB_EVENT_MASK_FOCUS_CHANGE, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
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

}  // namespace forms::x11
