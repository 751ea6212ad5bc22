// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Geometry, font and naming shared by all controls.
#include "forms/Control.h"

#include <QString>
#include <QWidget>

#include "forms/QtBridge.h"

namespace forms {

TControl::TControl(std::string name, QWidget* widget) : name_(std::move(name)), widget_(widget) {
    // Reads the member, because the parameter has already been moved from.
    widget_->setObjectName(QString::fromStdString(name_));
}

// Must not touch widget_: TForm's destructor deletes the window and its widgets before the
// controls, so the pointer dangles by then.
TControl::~TControl() = default;

void TControl::Apply(const ControlProps& props) {
    widget_->setGeometry(props.Left, props.Top, props.Width, props.Height);
    // A row without a font sets nothing, so the widget goes on inheriting its parent's.
    if (props.Font) {
        widget_->setFont(ToQFont(*props.Font));
        SetTextColor(*widget_, props.Font->Color);
    }
    if (!props.AccessibleName.empty()) {
        SetAccessibleName(props.AccessibleName);
    }
    if (!props.AccessibleDescription.empty()) {
        SetAccessibleDescription(props.AccessibleDescription);
    }
}

// Counted from the parent widget's corner, which for a control made inside another is not the
// window's.
int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
// Also false for a control not itself hidden while its window is.
bool TControl::Visible() const { return widget_->isVisible(); }

void TControl::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

}  // namespace forms
