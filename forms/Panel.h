// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A raised panel that holds controls of its own.
#pragma once

#include "forms/Control.h"

namespace forms {

class TPanel : public TControl {
public:
    TPanel(QWidget* parent, const ControlProps& props);
};

}  // namespace forms
