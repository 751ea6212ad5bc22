// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A multi-line text box with a vertical scroll bar and word wrap.
#pragma once

#include "forms/Control.h"

class QPlainTextEdit;

namespace forms {

class TMemo : public TControl {
public:
    TMemo(QWidget* parent, const ControlProps& props);

    // The whole text, lines separated by "\n".
    std::string Text() const;
    void SetText(const std::string& text);

private:
    QPlainTextEdit* memo_;
};

}  // namespace forms
