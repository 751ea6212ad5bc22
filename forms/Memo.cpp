// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Memos on QPlainTextEdit: Enter makes a new line, Tab moves the focus on.
#include "forms/Memo.h"

#include <QPlainTextEdit>

#include "forms/platform/Platform.h"

namespace forms {

TMemo::TMemo(QWidget* parent, const ControlProps& props)
    : TControl(props.Name, new QPlainTextEdit(parent)), memo_(static_cast<QPlainTextEdit*>(Widget())) {
    Apply(props);
    // The player may type any character here: glyphs the font lacks come from other families.
    QFont font = memo_->font();
    font.setStyleStrategy(QFont::PreferDefault);
    memo_->setFont(font);
    memo_->setReadOnly(props.ReadOnly);
    memo_->setFocusPolicy(Qt::StrongFocus);
    memo_->setTabChangesFocus(true);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CurrentPlatform().PrepareTextBox(*memo_);
    SetText(props.Text);
}

std::string TMemo::Text() const { return memo_->toPlainText().toStdString(); }

void TMemo::SetText(const std::string& text) {
    memo_->setPlainText(QString::fromStdString(text));
    memo_->moveCursor(QTextCursor::Start);
}

}  // namespace forms
