// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The application object: initialises the toolkit, knows the program's windows, runs the loop.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/Form.h"

namespace forms {

class TApplication {
public:
    TApplication() = default;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    // Destroys the windows it created (DestroyForms). A window made on it otherwise and still
    // there would outlive it: that stops the program with a message.
    ~TApplication();

    // Brings up the toolkit once per process; later calls do nothing. Before the first window.
    void Initialize();

    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // The desktop entry's name without ".desktop": desktops and Wayland find the icon by it.
    void SetDesktopFileName(const std::string& name);

    // Creates a window of class F on this application, which owns it, links `variable` to it,
    // then runs its OnCreate. The first window created is the main window.
    template <class F, class... Collaborators>
    void CreateForm(FormLink<F>& variable, Collaborators&&... collaborators) {
        auto form = std::make_unique<F>(*this, std::forward<Collaborators>(collaborators)...);
        F* raw = form.get();
        owned_.push_back(std::move(form));
        variable = FormLink<F>(raw);
        if (raw->OnCreate) {
            raw->OnCreate();
        }
    }
    // Destroys a window that CreateForm made, before the application's end.
    void DestroyForm(TForm& form);
    // Destroys every window that CreateForm made, the last created first.
    void DestroyForms();

    // Shows the main window and processes events until it closes.
    int Run();
    TForm* MainForm() const { return mainForm_; }
    // Every window made on this application and not yet destroyed, in creation order.
    const std::vector<TForm*>& Forms() const { return forms_; }

    // Ends the program: hides every window and stops the event loop.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Seam for tests: called from inside each modal loop as soon as it runs, so a test can
    // answer a modal window the way a player would.
    std::function<void(TForm&)> OnModal;
    void NotifyModal(TForm& form);

private:
    friend class TForm;
    // A window tells its application when it is made and when it is destroyed.
    void Register(TForm& form);
    void Unregister(TForm& form);

    std::string title_;
    std::vector<std::unique_ptr<TForm>> owned_;  // in creation order
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

// Shows an error that escaped a window's event handler in the standard critical message box,
// titled with the application title and holding the error's message.
void ReportHandlerError(const std::exception_ptr& error);

// While a handler of the window that holds `source` runs, that window may not be destroyed:
// the handler and Qt's event delivery go on in it afterwards, and no guard can help them, so
// ~TForm stops the program with a message instead.
class HandlerScope {
public:
    explicit HandlerScope(const QWidget& source);
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    ~HandlerScope();

private:
    TForm* form_;
};

// Runs an event handler of the control whose widget is `source`: the controls hand every event
// to their handler through this. An error escaping the handler is reported and goes no further,
// so the event loop goes on. Caught here, before it could unwind Qt's event delivery, which is
// not written to be unwound.
template <class Handler>
void RunHandler(const QWidget& source, Handler&& handler) noexcept {
    const HandlerScope scope(source);
    try {
        handler();
    } catch (...) {
        ReportHandlerError(std::current_exception());
    }
}

}  // namespace forms
