// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// On a Wayland desktop: whether the program's windows get the desktop's own frame there.
#pragma once

#include "forms/Private.h"

namespace forms::wayland {

// Before the toolkit starts: true where the program should run on the desktop's X server rather
// than as a Wayland program. That is where the player's session is Wayland, its compositor draws
// no frames for Wayland programs (it offers no xdg-decoration, as mutter and weston), and it runs
// an X server for X11 programs (XWayland, DISPLAY), whose window manager draws the desktop's own
// frame: a close box only and the whole title. Qt would draw a frame of its own instead, with
// boxes the fixed windows must not offer. Never where QT_QPA_PLATFORM names a platform: that is
// the player's own choice.
bool PreferXWayland();

}  // namespace forms::wayland
