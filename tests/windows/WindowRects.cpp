// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Tells what Windows knows of the visible top-level windows with a caption, from outside the
// program that owns them, as a window spy would: per window one line of its caption, its
// window rectangle, its client area, the visible bounds the desktop window manager gives (or
// "none") and the work area of its monitor, all in device pixels.
#include <windows.h>
#include <dwmapi.h>

#include <cstdio>
#include <string>

namespace {

void Print(const char* what, const RECT& r) {
    std::printf(" %s %ld %ld %ld %ld", what, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

BOOL CALLBACK OneWindow(HWND hwnd, LPARAM) {
    wchar_t caption[256];
    if (!IsWindowVisible(hwnd) || GetWindowTextW(hwnd, caption, 256) == 0) {
        return TRUE;
    }
    char utf8[1024];
    WideCharToMultiByte(CP_UTF8, 0, caption, -1, utf8, sizeof utf8, nullptr, nullptr);
    RECT window{};
    RECT client{};
    POINT origin{0, 0};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    ClientToScreen(hwnd, &origin);
    OffsetRect(&client, origin.x, origin.y);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    std::printf("window \"%s\"", utf8);
    Print("rect", window);
    Print("client", client);
    RECT visible{};
    if (SUCCEEDED(DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &visible, sizeof visible))) {
        Print("visible", visible);
    } else {
        std::printf(" visible none");
    }
    Print("work", monitor.rcWork);
    std::printf("\n");
    return TRUE;
}

}  // namespace

int main() {
    // In device pixels, whatever the scale: a per-monitor aware process sees them unscaled.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    EnumWindows(OneWindow, 0);
    return 0;
}
