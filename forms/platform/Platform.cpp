// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Which platform the layer asks: the target's, or the one a test put in place.
#include "forms/platform/Platform.h"

#include <QWidget>

namespace forms {

namespace {

Platform* chosen = nullptr;

}  // namespace

Platform& CurrentPlatform() { return chosen != nullptr ? *chosen : TargetPlatform(); }

void UsePlatform(Platform* platform) { chosen = platform; }

void Platform::Raise(QWidget& window) { window.raise(); }

}  // namespace forms
