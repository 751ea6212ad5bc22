// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A top-level window: fixed dialog frame, placement, modal and modeless showing, its controls.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "forms/Control.h"
#include "forms/Picture.h"

class QWindow;

namespace forms {

class TApplication;
class TButton;
class FormWindow;
class HandlerScope;
class WidgetAccess;
template <class F>
class FormLink;

enum class TPosition { poScreenCenter, poDesigned };

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

struct FormProps {
    std::string Name{};
    std::string Caption{};
    int ClientWidth = 0;
    int ClientHeight = 0;
    TPosition Position = TPosition::poScreenCenter;
    int Left = 0;  // outer top-left corner, for poDesigned
    int Top = 0;
    TFont Font{};  // the window font, used by controls that name none
    TPicture Icon{};
};

class TForm {
public:
    // The window, hidden, made on `application`, which it tells that it exists. Made otherwise
    // than by TApplication::CreateForm, it must go before its application.
    TForm(TApplication& application, const FormProps& props);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    // A window destroyed while one of its own handlers runs stops the program with a message.
    virtual ~TForm();

    const std::string& Name() const { return name_; }
    std::string Caption() const;

    // Modeless: makes the window visible, or brings it to the front when it already is.
    // Virtual, as ShowModal, so that a test can stand in for a window that another one opens.
    virtual void Show();
    // Modal: runs a nested event loop until a ModalResult or a close ends it. The window becomes
    // a dialog of the main window, so the desktop keeps it above that window and out of the task bar.
    // Should the window be destroyed meanwhile, it returns mrCancel and reads nothing of it; should
    // the main window be, nothing of that either.
    virtual int ShowModal();
    // Hides the window (it keeps its state); for the main window this ends the program. The
    // window's close box does the same.
    void Close();
    bool Visible() const;
    bool Modal() const { return modal_; }

    int ModalResult() const { return modalResult_; }
    // A non-zero result ends a modal showing; it has no effect on a modeless one.
    void SetModalResult(int result);

    // The control that gets the focus when the window is first shown.
    void SetActiveControl(TControl* control) { activeControl_ = control; }

    // Run by TApplication::CreateForm once the window's controls exist.
    std::function<void()> OnCreate;

    // Makes a control owned by this window, inside `parent` (the window itself by default).
    template <class T, class... Extra>
    T* Add(const ControlProps& props, Extra&&... extra) {
        return AddIn<T>(nullptr, props, std::forward<Extra>(extra)...);
    }
    template <class T, class... Extra>
    T* AddIn(TControl* parent, const ControlProps& props, Extra&&... extra);

    // The Tab order of the window's controls, first to last. Every entry must be a control, and
    // none twice; otherwise std::invalid_argument, naming the window and the entry.
    void SetTabOrder(std::initializer_list<TControl*> order);
    void SetTabOrder(const std::vector<TControl*>& order);

    // Every control by its name, as the window description names it.
    TControl* FindComponent(const std::string& name) const;
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }

private:
    // The application hides the windows and times its modal seam on them; the window hands on
    // its close box and Enter. Tests reach a window through WidgetAccess
    // (tests/support/WidgetAccess.h); nothing else does.
    friend class TApplication;
    friend class FormWindow;
    friend class HandlerScope;
    friend class WidgetAccess;
    template <class F>
    friend class FormLink;

    // The Qt window.
    QWidget* Widget() const;
    // Whether Enter on a control that is no button presses a button of this window.
    bool HasDefaultButton() const;
    void PrepareFirstShowing();
    void Place();
    // Made a dialog of `owner` (kept above it), for modal showings.
    void BecomeDialogOf(TForm& owner);
    // The window's native window, made on first need.
    QWindow* NativeWindow() const;
    QWidget* ParentWidget(TControl* parent) const;
    void Register(std::unique_ptr<TControl> control);

    TApplication& application_;
    std::string name_;
    TPosition position_;
    int designedLeft_;
    int designedTop_;
    std::unique_ptr<FormWindow> window_;  // the one owner of the window and so of its controls' widgets
    std::vector<std::unique_ptr<TControl>> controls_;
    TControl* activeControl_ = nullptr;
    bool shownBefore_ = false;
    int modalResult_ = mrNone;
    bool modal_ = false;
    int handlersRunning_ = 0;
    // Expires as the window goes: what the FormLinks to it watch.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// A link to a window that reads null once the window is destroyed, as Qt's QPointer does for a
// widget: for a window that refers to another it does not own.
template <class F>
class FormLink {
public:
    FormLink() = default;
    FormLink(F* form) : form_(form) {  // as a pointer converts to a QPointer
        if (form != nullptr) {
            alive_ = form->alive_;
        }
    }
    // A link to a window of a derived class is a link to the window.
    template <class G>
        requires std::is_convertible_v<G*, F*>
    FormLink(const FormLink<G>& other) : FormLink(other.get()) {}

    // The window, or null once it is destroyed (or for a link to none).
    F* get() const { return alive_.expired() ? nullptr : form_; }
    F* operator->() const { return get(); }
    F& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    F* form_ = nullptr;
    std::weak_ptr<const int> alive_;
};

template <class T, class... Extra>
T* TForm::AddIn(TControl* parent, const ControlProps& props, Extra&&... extra) {
    std::unique_ptr<T> control;
    if constexpr (std::is_same_v<T, TButton>) {
        control = std::make_unique<T>(ParentWidget(parent), *this, props, std::forward<Extra>(extra)...);
    } else {
        control = std::make_unique<T>(ParentWidget(parent), props, std::forward<Extra>(extra)...);
    }
    T* raw = control.get();
    Register(std::move(control));
    return raw;
}

}  // namespace forms
