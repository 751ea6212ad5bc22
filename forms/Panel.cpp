// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Panels on QFrame with a raised one-pixel bevel.
#include "forms/Panel.h"

#include <QFrame>

#include "forms/QtBridge.h"

namespace forms {

TPanel::TPanel(QWidget* parent, const ControlProps& props) : TControl(props.Name, new QFrame(parent)) {
    Apply(props);
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    SetBackgroundColor(*frame, props.Color.value_or(clBtnFace), QPalette::Window);
}

}  // namespace forms
