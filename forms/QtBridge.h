// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Inside the layer only: turning the windows' colours and fonts into Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "Graphics.h"

class QWidget;

namespace forms {

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
// The family Qt draws for a family the windows name (the Windows fonts are not everywhere).
QString SubstituteFamily(const std::string& family);

// Text and background colours of a control, through its palette.
void SetTextColor(QWidget& widget, TColor color);
void SetBackgroundColor(QWidget& widget, TColor color, QPalette::ColorRole role);

}  // namespace forms
