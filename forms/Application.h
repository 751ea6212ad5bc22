// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The application object: initialises the toolkit, creates and owns the windows, runs the loop.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Form.h"

namespace forms {

class TApplication {
public:
    // Brings up the toolkit once; later calls do nothing.
    void Initialize();

    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // The desktop entry's name without ".desktop": desktops and Wayland find the icon by it.
    void SetDesktopFileName(const std::string& name);

    // Creates a window of class F into `variable`, then runs its OnCreate. The first window
    // created is the main window.
    template <class F>
    void CreateForm(F*& variable) {
        auto form = std::make_unique<F>();
        variable = form.get();
        if (mainForm_ == nullptr) {
            mainForm_ = variable;
        }
        forms_.push_back(std::move(form));
        if (variable->OnCreate) {
            variable->OnCreate();
        }
    }

    // Shows the main window and processes events until it closes.
    int Run();
    TForm* MainForm() const { return mainForm_; }
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms_; }

    // Ends the program: hides every window and stops the event loop.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Destroys every window, last created first (at the end of the program, and between tests).
    void DestroyForms();

    // Seam for tests: called from inside each modal loop as soon as it runs, so a test can
    // answer a modal window the way a player would.
    std::function<void(TForm&)> OnModal;
    void NotifyModal(TForm& form);

private:
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

extern TApplication Application;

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
