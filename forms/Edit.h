// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A single-line edit box; read-only ones take the focus but accept no typing.
#pragma once

#include "forms/Control.h"

class QLineEdit;

namespace forms {

class TEdit : public TControl {
public:
    TEdit(QWidget* parent, const ControlProps& props);

    std::string Text() const;
    void SetText(const std::string& text);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

private:
    QLineEdit* edit_;
    TColor color_;
    TColor fontColor_;
};

}  // namespace forms
