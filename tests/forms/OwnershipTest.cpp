// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Each window has one owner, its form: no order in which the forms go deletes a window twice.
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "tests/support/WidgetAccess.h"

namespace {

// Guards against a second owner of a window: a modal showing makes the window a dialog of the
// main window, and were Qt its owner as well, the main window going first would delete the
// dialogs' windows behind their forms, which then delete them again (a double delete the
// sanitizer build reports). The program's main window with a control and its three dialogs, each
// modal once: in every order of the four, each window lives exactly as long as its form.
TEST(OwnershipTest, everyWindowLivesAsLongAsItsFormInAnyOrderOfDestruction) {
    constexpr std::array<const char*, 4> names = {"Main", "Info", "Challenge", "Found"};
    std::array<std::size_t, 4> order = {0, 1, 2, 3};
    do {
        std::string orderText;
        for (std::size_t i : order) {
            orderText += std::string(names[i]) + " ";
        }
        SCOPED_TRACE("destroyed in the order " + orderText);
        forms::TApplication application;
        application.Initialize();
        std::array<std::unique_ptr<forms::TForm>, 4> windows;
        std::array<QPointer<QWidget>, 4> widgets;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            windows[i] = std::make_unique<forms::TForm>(
                application, forms::FormProps{.Name = names[i], .ClientWidth = 100, .ClientHeight = 80});
            widgets[i] = WidgetOf(*windows[i]);
        }
        // Qt lists the dialogs after the main window's own controls.
        windows[0]->Add<forms::TButton>({.Name = "Close", .Width = 40, .Height = 20});
        windows[0]->Show();
        application.OnModal = [](forms::TForm& form) { form.Close(); };
        windows[1]->ShowModal();
        windows[2]->ShowModal();
        windows[3]->ShowModal();
        for (std::size_t gone = 0; gone < order.size(); ++gone) {
            windows[order[gone]].reset();
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const bool formLives = windows[i] != nullptr;
                EXPECT_EQ(widgets[i].isNull(), !formLives)
                    << names[i] << (formLives ? "'s window was deleted" : "'s window outlived its form")
                    << " when " << names[order[gone]] << " went";
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
