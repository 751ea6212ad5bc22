// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Forms on top-level QWidgets: the dialog frame, placement, keyboard rules and modal loops.
#include "forms/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Lifetime.h"
#include "forms/QtBridge.h"
#include "forms/placement/Placement.h"
#include "forms/platform/Platform.h"

namespace forms {

// Every form is a QDialog, for Qt's modal loop, result and default button; the main window and
// the modeless ones are shown with the type of an ordinary window.
class FormWindow final : public QDialog {
public:
    explicit FormWindow(TForm& form) : form_(form) {}

    TForm& Form() const { return form_; }

    // How the next mapping, the first, is to go.
    void SetFirstMapping(const placement::FirstMapping& mapping) { firstMapping_ = mapping; }

    void setVisible(bool visible) override {
        // Every showing and hiding comes here, a modal one's from inside exec() and done() too.
        if (visible && !isVisible()) {
            if (firstMapping_) {
                const placement::FirstMapping mapping = *firstMapping_;
                firstMapping_.reset();
                placement::Map(*this, mapping, [this] { QDialog::setVisible(true); });
                return;
            }
            if (shownAt_) {
                placement::ShowAgainAt(*this, *shownAt_);
            }
        } else if (!visible && isVisible()) {
            // Where the player left it: a window shows again there.
            shownAt_ = geometry();
        }
        QDialog::setVisible(visible);
    }

protected:
    void changeEvent(QEvent* event) override {
        // A fixed window is never stretched: a maximised or full-screen state that a window manager
        // gives it (its menu, a request of another program) is undone at once; minimised stays.
        if (event->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (windowState() & stretched) {
                setWindowState(windowState() & ~stretched);
            }
        }
        QDialog::changeEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // The window is hidden by the form itself, never destroyed.
        event->ignore();
        form_.Close();
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Escape:
                // No window has a cancel button: Escape closes nothing, where QDialog would reject.
                event->accept();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Reaches the window only when no button has the focus. Without a default button of
                // its own, QDialog would press the button that last had the focus.
                if (!form_.HasDefaultButton()) {
                    event->accept();
                    return;
                }
                break;
            default:
                break;
        }
        QDialog::keyPressEvent(event);
    }

private:
    TForm& form_;
    std::optional<placement::FirstMapping> firstMapping_;
    std::optional<QRect> shownAt_;
};

// A plain top-level widget would be an anonymous client area to a screen reader.
class FormAccessible final : public QAccessibleWidget {
public:
    FormAccessible(FormWindow* window, const TApplication& application, const TForm& form)
        : QAccessibleWidget(window), application_(application), form_(form) {}

    QAccessible::Role role() const override {
        return application_.MainForm() == &form_ ? QAccessible::Window : QAccessible::Dialog;
    }

private:
    const TApplication& application_;
    const TForm& form_;
};

namespace {

// A dialog frame: a caption with a close box only. On Windows without the fixed-size hint Qt
// gives every window a sizing border; other platforms take the fixed size from the size hints.
constexpr Qt::WindowFlags kFrameFlags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

TForm::TForm(TApplication& application, const FormProps& props)
    : application_(application),
      name_(props.Name),
      position_(props.Position),
      designedLeft_(props.Left),
      designedTop_(props.Top),
      window_(std::make_unique<FormWindow>(*this)) {
    // First, before the title or anything else could announce the window: an event would make
    // Qt build its generic widget interface and cache it for good.
    QAccessible::registerAccessibleInterface(new FormAccessible(window_.get(), application_, *this));
    window_->setObjectName(QString::fromStdString(props.Name));
    window_->setWindowFlags(Qt::Window | kFrameFlags);
    window_->setWindowTitle(QString::fromStdString(props.Caption));
    window_->setFixedSize(props.ClientWidth, props.ClientHeight);
    window_->setFont(ToQFont(props.Font));
    SetTextColor(*window_, props.Font.Color);
    window_->setAutoFillBackground(true);
    SetBackgroundColor(*window_, clBtnFace, QPalette::Window);
    if (!props.Icon.Empty()) {
        window_->setWindowIcon(props.Icon.Icon());
    }
    application_.Register(*this);
}

TForm::~TForm() {
    if (handlersRunning_ > 0) {
        RefuseDestruction(name_ + " destroyed while its own handler runs");
    }
    alive_.reset();
    application_.Unregister(*this);
    // The controls' widgets go with the window, before the controls that refer to them.
    window_.reset();
    controls_.clear();
}

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }

QWidget* TForm::Widget() const { return window_.get(); }

bool TForm::Visible() const { return window_->isVisible(); }

// The owner is named to the window system on the native windows, not as Qt's parent: a parent
// would delete this window with its own, while this form still holds it. The system keeps a
// dialog above its owner (WM_TRANSIENT_FOR on X11, the parent surface on Wayland, the owner
// window on Windows).
void TForm::BecomeDialogOf(TForm& owner) {
    if (window_->windowType() != Qt::Dialog) {
        window_->setWindowFlags(Qt::Dialog | kFrameFlags);
    }
    QWindow* ownWindow = NativeWindow();
    QWindow* ownerWindow = owner.NativeWindow();
    if (ownWindow->transientParent() != ownerWindow) {
        ownWindow->setTransientParent(ownerWindow);
    }
}

QWindow* TForm::NativeWindow() const {
    window_->winId();
    return window_->windowHandle();
}

void TForm::Place() {
    const TForm* main = application_.MainForm();
    const QPoint designed = CurrentPlatform().DesignedCorner(QPoint(designedLeft_, designedTop_), *window_,
                                                             main != nullptr ? main->Widget() : nullptr);
    window_->SetFirstMapping(placement::Place(*window_, position_ == TPosition::poScreenCenter, designed));
}

void TForm::PrepareFirstShowing() {
    if (shownBefore_) {
        return;
    }
    shownBefore_ = true;
    Place();
    QWidget* first = activeControl_ ? activeControl_->Widget() : nullptr;
    if (first == nullptr) {
        // Without an active control the first tab stop starts with the focus.
        for (QWidget* w = window_->nextInFocusChain(); w != window_.get(); w = w->nextInFocusChain()) {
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

void TForm::Show() {
    if (!window_->isVisible()) {
        PrepareFirstShowing();
        if (application_.MainForm() != this) {
            // A modeless secondary window has no owner: it may go behind the main window.
            CurrentPlatform().KeepOutOfTaskbar(*window_);
        }
        // Not show(): where the platform shows a window full screen by default (WebAssembly), it
        // asks for full screen first, which changeEvent undoes before the window is visible, so
        // nothing stretched is painted; setVisible spares that round trip.
        window_->setVisible(true);
    }
    CurrentPlatform().Raise(*window_);
    window_->activateWindow();
}

int TForm::ShowModal() {
    // Only the main window's handlers open a modal window, and no other window takes input while
    // one is open; should a modal window still be asked for while another waits, in a page its
    // loop would hang the page (forms/Browser.h): it is refused, and the handler stops there.
    Platform& platform = CurrentPlatform();
    if (!platform.LoopMayStart()) {
        throw std::logic_error(name_ + " cannot open while another modal window waits for its answer");
    }
    TForm* main = application_.MainForm();
    // Across the loop, where any window may be destroyed, only these guards are read until it is
    // known what is left.
    QPointer<QWidget> opener;
    if (main != nullptr && main != this) {
        BecomeDialogOf(*main);
        opener = main->Widget();
    }
    const QPointer<QWidget> self = window_.get();
    modalResult_ = mrNone;
    modal_ = true;
    PrepareFirstShowing();
    application_.NotifyModal(*this);
    const QPointer<QWidget> previous = QApplication::activeWindow();
    window_->exec();
    if (self.isNull()) {
        return mrCancel;
    }
    modal_ = false;
    if (opener != nullptr && opener->isVisible() && QApplication::activeWindow() != opener) {
        // The window that opened this one takes the keys again, however this one was closed.
        opener->activateWindow();
        platform.ReclaimKeyboard(*opener);
    }
    platform.ReturnActivation(previous);
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (modal_ && result != mrNone) {
        window_->done(result);
    }
}

void TForm::Close() {
    if (application_.MainForm() == this) {
        application_.Terminate();
        return;
    }
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    window_->hide();
    // In a page no window manager hands the keys on: without this, the keyboard would reach no
    // window until a click.
    if (const TForm* main = application_.MainForm(); main != nullptr && main->Visible()) {
        CurrentPlatform().ReturnActivation(main->window_.get());
    }
}

bool TForm::HasDefaultButton() const {
    for (const auto& control : controls_) {
        if (auto* button = dynamic_cast<TButton*>(control.get()); button && button->Default()) {
            return true;
        }
    }
    return false;
}

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
    SetTabOrder(std::vector<TControl*>(order));
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
    // A gap or a repeat in a window's table is a fault of its code: refused while it is built.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == nullptr) {
            throw std::invalid_argument(name_ + ": tab order position " + std::to_string(i) + " holds no control");
        }
        if (std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i), order[i]) !=
            order.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw std::invalid_argument(name_ + ": " + order[i]->Name() + " stands twice in the tab order");
        }
    }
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
    return parent ? parent->Widget() : static_cast<QWidget*>(window_.get());
}

void TForm::Register(std::unique_ptr<TControl> control) {
    // A control that starts beyond the window's right or bottom edge is a store that is never
    // seen, also where a window manager stretches the window. (A label's size comes later.)
    QWidget* widget = control->Widget();
    if (widget->parentWidget() == window_.get() && (widget->x() >= window_->width() || widget->y() >= window_->height())) {
        widget->hide();
    }
    controls_.push_back(std::move(control));
}

HandlerScope::HandlerScope(const QWidget& source) {
    const auto* window = dynamic_cast<const FormWindow*>(source.window());
    form_ = window != nullptr ? &window->Form() : nullptr;
    if (form_ != nullptr) {
        ++form_->handlersRunning_;
    }
}

HandlerScope::~HandlerScope() {
    if (form_ != nullptr) {
        --form_->handlersRunning_;
    }
}

void RefuseDestruction(const std::string& what) {
    // Not printf: in a build without fortified calls (the sanitizers') the package's check
    // reports an unfortified one.
    std::fputs(("quorvant: " + what + "\n").c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}

}  // namespace forms
