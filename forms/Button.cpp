// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Buttons on QPushButton; Enter and Space on a focused button press it.
#include "forms/Button.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionButton>

#include "forms/Application.h"
#include "forms/Form.h"

namespace forms {

namespace {

// Only a Default button is ever Qt's default, and it is drawn as one only while Enter would press
// it: its window is active and no other button has the focus. Qt's auto-default would make
// whichever button last had the focus the dialog's default, and draw it so, while Enter pressed
// nothing (the main window has no default button).
class FormButton final : public QPushButton {
public:
    FormButton(QWidget* parent, bool isDefault) : QPushButton(parent), default_(isDefault) {
        setAutoDefault(isDefault);
        setDefault(isDefault);
        if (isDefault) {
            // Another button taking or leaving the focus changes whether Enter reaches this one.
            connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
        }
    }

protected:
    void initStyleOption(QStyleOptionButton* option) const override {
        QPushButton::initStyleOption(option);
        // Every button keeps the room the style leaves around an auto-default one, so that all
        // are drawn the same size whether or not they can be the default.
        option->features |= QStyleOptionButton::AutoDefaultButton;
        option->features &= ~QStyleOptionButton::DefaultButton;
        if (default_ && isDefault() && isActiveWindow()) {
            const auto* focus = qobject_cast<const QPushButton*>(QApplication::focusWidget());
            if (focus == nullptr || focus == this) {
                option->features |= QStyleOptionButton::DefaultButton;
            }
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange) {
            update();
        }
        QPushButton::changeEvent(event);
    }

private:
    bool default_;
};

}  // namespace

TButton::TButton(QWidget* parent, TForm& form, const ControlProps& props)
    : TControl(props.Name, new FormButton(parent, props.Default)),
      button_(static_cast<QPushButton*>(Widget())),
      form_(form),
      default_(props.Default),
      modalResult_(props.ModalResult) {
    Apply(props);
    button_->setText(QString::fromStdString(props.Text));
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { RunHandler(*button_, [this] { Click(); }); });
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
