// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Inside the layer only: turning the windows' colours and fonts into Qt's.
#pragma once

#include "forms/Private.h"

#include <QColor>
#include <QFont>
#include <QPalette>

#include "forms/Graphics.h"

class QWidget;

namespace forms {

QColor ToQColor(TColor color);
// The family the windows name, as the platform draws it; where it is missing Qt draws a free
// stand-in (the Windows fonts are not everywhere).
QFont ToQFont(const TFont& font);

// Text and background colours of a control, through its palette.
void SetTextColor(QWidget& widget, TColor color);
void SetBackgroundColor(QWidget& widget, TColor color, QPalette::ColorRole role);

}  // namespace forms
