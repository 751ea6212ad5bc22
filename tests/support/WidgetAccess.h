// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The tests' way to the Qt widgets behind the window layer's controls and windows, which the
// layer hands to no one else: a test clicks, types and looks where the player does.
#pragma once

#include <QWidget>

#include "forms/Control.h"
#include "forms/Form.h"

namespace forms {

// The one class the layer lets at its widgets.
class WidgetAccess {
public:
    static QWidget* Of(const TControl& control) { return control.Widget(); }
    static QWidget* Of(const TForm& form) { return form.Widget(); }
};

// The widget of a control or a window, as a test asks for it: WidgetOf(*Zelvar->Button2).
inline QWidget* WidgetOf(const TControl& control) { return WidgetAccess::Of(control); }
inline QWidget* WidgetOf(const TForm& form) { return WidgetAccess::Of(form); }

}  // namespace forms
