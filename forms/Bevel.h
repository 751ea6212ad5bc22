// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A lowered frame line or box drawn around other controls; it takes no input.
#pragma once

#include "forms/Control.h"

namespace forms {

enum class TBevelShape { bsBox, bsFrame };

class TBevel : public TControl {
public:
    TBevel(QWidget* parent, const ControlProps& props, TBevelShape shape);
};

}  // namespace forms
