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

    // Brings up the toolkit once per process; later calls do nothing. Before the first window.
    void Initialize();

    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // The desktop entry's name without ".desktop": desktops and Wayland find the icon by it.
    void SetDesktopFileName(const std::string& name);

    // Creates a window of class F on this application into `variable`, which owns it, then runs
    // its OnCreate. The first window created is the main window.
    template <class F, class... Collaborators>
    void CreateForm(std::unique_ptr<F>& variable, Collaborators&&... collaborators) {
        variable = std::make_unique<F>(*this, std::forward<Collaborators>(collaborators)...);
        if (variable->OnCreate) {
            variable->OnCreate();
        }
    }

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
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

// Shows an error that escaped a window's event handler in the standard critical message box,
// titled with the application title and holding the error's message.
void ReportHandlerError(const std::exception_ptr& error);

// Runs a window's event handler: the controls hand every event to their handler through this.
// An error escaping the handler is reported and goes no further, so the event loop goes on.
// Caught here, before it could unwind Qt's event delivery, which is not written to be unwound.
template <class Handler>
void RunHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        ReportHandlerError(std::current_exception());
    }
}

}  // namespace forms
