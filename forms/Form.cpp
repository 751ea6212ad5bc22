// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Forms on top-level QWidgets: the dialog frame, placement, keyboard rules and modal loops.
#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "Application.h"
#include "Button.h"
#include "QtBridge.h"

namespace forms {

class FormWindow final : public QWidget {
public:
    explicit FormWindow(TForm& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The window is hidden by the form itself, never destroyed.
        event->ignore();
        form_.HandleClose();
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Escape:
                // No window has a cancel button: Escape closes nothing.
                event->accept();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Reaches the window only when no button has the focus.
                event->accept();
                form_.HandleEnter();
                return;
            default:
                QWidget::keyPressEvent(event);
        }
    }

private:
    TForm& form_;
};

// A plain top-level widget would be an anonymous client area to a screen reader.
class FormAccessible final : public QAccessibleWidget {
public:
    FormAccessible(FormWindow* window, const TForm& form) : QAccessibleWidget(window), form_(form) {}

    QAccessible::Role role() const override {
        return Application.MainForm() == &form_ ? QAccessible::Window : QAccessible::Dialog;
    }

private:
    const TForm& form_;
};

TForm::TForm(const FormProps& props)
    : name_(props.Name),
      position_(props.Position),
      designedLeft_(props.Left),
      designedTop_(props.Top),
      window_(new FormWindow(*this)) {
    window_->setObjectName(QString::fromStdString(props.Name));
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    window_->setWindowTitle(QString::fromStdString(props.Caption));
    window_->setFixedSize(props.ClientWidth, props.ClientHeight);
    window_->setFont(ToQFont(props.Font));
    SetTextColor(*window_, props.Font.Color);
    window_->setAutoFillBackground(true);
    SetBackgroundColor(*window_, clBtnFace, QPalette::Window);
    if (!props.Icon.Empty()) {
        window_->setWindowIcon(props.Icon.Icon());
    }
    // Registered before anyone asks, so Qt's generic widget interface never stands in for it.
    QAccessible::registerAccessibleInterface(new FormAccessible(window_, *this));
}

TForm::~TForm() {
    delete window_;
    controls_.clear();
}

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }

QWidget* TForm::Widget() const { return window_; }

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::Show() {
    if (!shownBefore_) {
        shownBefore_ = true;
        if (position_ == TPosition::poDesigned) {
            window_->move(designedLeft_, designedTop_);
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), window_->size());
            frame.moveCenter(screen->availableGeometry().center());
            window_->move(frame.topLeft());
        }
        QWidget* first = activeControl_ ? activeControl_->Widget() : nullptr;
        if (first == nullptr) {
            // Without an active control the first tab stop starts with the focus.
            for (QWidget* w = window_->nextInFocusChain(); w != window_; w = w->nextInFocusChain()) {
                if (w->focusPolicy() & Qt::TabFocus) {
                    first = w;
                    break;
                }
            }
        }
        if (first != nullptr) {
            first->setFocus(Qt::OtherFocusReason);
        }
    }
    window_->show();
    // The offscreen platform used by the tests has no stacking order.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window_->raise();
    }
    window_->activateWindow();
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    window_->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    Application.NotifyModal(*this);
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (modalLoop_ != nullptr && result != mrNone) {
        window_->hide();
        modalLoop_->quit();
    }
}

void TForm::Close() { HandleClose(); }

void TForm::HandleClose() {
    if (Application.MainForm() == this) {
        Application.Terminate();
        return;
    }
    if (modalLoop_ != nullptr) {
        SetModalResult(mrCancel);
        return;
    }
    window_->hide();
}

void TForm::HandleEnter() {
    for (const auto& control : controls_) {
        if (auto* button = dynamic_cast<TButton*>(control.get()); button && button->Default()) {
            if (button->Widget()->isEnabled()) {
                button->Click();
            }
            return;
        }
    }
}

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
    SetTabOrder(std::vector<TControl*>(order));
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
    }
}

TControl* TForm::FindComponent(const std::string& name) const {
    for (const auto& control : controls_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

QWidget* TForm::ParentWidget(TControl* parent) const {
    return parent ? parent->Widget() : static_cast<QWidget*>(window_);
}

void TForm::Register(std::unique_ptr<TControl> control) { controls_.push_back(std::move(control)); }

}  // namespace forms
