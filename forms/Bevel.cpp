// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Bevels on QFrame: a sunken box or an etched frame line, transparent to the mouse.
#include "forms/Bevel.h"

#include <QFrame>

namespace forms {

TBevel::TBevel(QWidget* parent, const ControlProps& props, TBevelShape shape)
    : TControl(props.Name, new QFrame(parent)) {
    Apply(props);
    auto* frame = static_cast<QFrame*>(Widget());
    // A bevel lies over the controls it frames without covering their clicks.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFocusPolicy(Qt::NoFocus);
    if (shape == TBevelShape::bsBox) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else {
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    }
    frame->setLineWidth(1);
}

}  // namespace forms
