// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Edit boxes on QLineEdit, with the sunken single border of the classic look.
#include "forms/Edit.h"

#include <QLineEdit>

#include "forms/QtBridge.h"

namespace forms {

TEdit::TEdit(QWidget* parent, const ControlProps& props)
    : TControl(props.Name, new QLineEdit(parent)),
      edit_(static_cast<QLineEdit*>(Widget())),
      color_(props.Color.value_or(clWindow)),
      fontColor_(props.Font ? props.Font->Color : clWindowText) {
    Apply(props);
    edit_->setReadOnly(props.ReadOnly);
    edit_->setFocusPolicy(Qt::StrongFocus);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    // The boxes are narrow: every pixel inside the frame goes to the letter.
    edit_->setTextMargins(0, 0, 0, 0);
    SetColor(color_);
    SetFontColor(fontColor_);
    SetText(props.Text);
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) {
    edit_->setText(QString::fromStdString(text));
    edit_->setCursorPosition(0);
}

void TEdit::SetColor(TColor color) {
    color_ = color;
    SetBackgroundColor(*edit_, color, QPalette::Base);
}

void TEdit::SetFontColor(TColor color) {
    fontColor_ = color;
    SetTextColor(*edit_, color);
}

}  // namespace forms
