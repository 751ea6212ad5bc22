// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Buttons on QPushButton; Enter and Space on a focused button press it.
#include "forms/Button.h"

#include <QPushButton>

#include "forms/Application.h"
#include "forms/Form.h"

namespace forms {

TButton::TButton(QWidget* parent, TForm& form, const ControlProps& props)
    : TControl(props.Name, new QPushButton(parent)),
      button_(static_cast<QPushButton*>(Widget())),
      form_(form),
      default_(props.Default),
      modalResult_(props.ModalResult) {
    Apply(props);
    button_->setText(QString::fromStdString(props.Text));
    button_->setFocusPolicy(Qt::StrongFocus);
    // autoDefault: Enter presses the button while it has the focus.
    button_->setAutoDefault(true);
    button_->setDefault(props.Default);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { RunHandler([this] { Click(); }); });
}

std::string TButton::Caption() const { return button_->text().toStdString(); }

void TButton::Click() {
    if (OnClick) {
        OnClick();
    }
    if (modalResult_ != 0) {
        form_.SetModalResult(modalResult_);
    }
}

}  // namespace forms
