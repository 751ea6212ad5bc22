// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A push button: caption or none, Default, ModalResult, and its click event.
#pragma once

#include <functional>

#include "forms/Control.h"

class QPushButton;

namespace forms {

class TButton : public TControl {
public:
    TButton(QWidget* parent, TForm& form, const ControlProps& props);

    std::string Caption() const;
    bool Default() const { return default_; }
    int ModalResult() const { return modalResult_; }

    // Presses the button as a click would: OnClick, then the modal result.
    void Click();

    std::function<void()> OnClick;

private:
    QPushButton* button_;
    TForm& form_;
    bool default_;
    int modalResult_;
};

}  // namespace forms
