// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the layer guarantees of its windows' lifetimes: the application's windows go last created
// first, a modal loop survives the windows it guards, and a destruction that would leave code
// running in a destroyed window stops the program with a message.
#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "app/Project1.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "tests/support/WidgetAccess.h"

namespace {

// A window that writes down its destruction.
class Noted final : public forms::TForm {
public:
    Noted(forms::TApplication& application, const char* name, std::vector<std::string>& gone)
        : TForm(application, {.Name = name, .ClientWidth = 100, .ClientHeight = 80}), gone_(gone) {}
    ~Noted() override { gone_.push_back(Name()); }

private:
    std::vector<std::string>& gone_;
};

forms::FormProps Props(const char* name) { return {.Name = name, .ClientWidth = 100, .ClientHeight = 80}; }

// The application owns what CreateForm made: its end destroys them, the last created first (so
// the main window, which the others' handlers may reach, goes last), and every link to one reads
// null from then on; one destroyed early goes alone.
TEST(LifetimeTest, theApplicationDestroysItsWindowsLastCreatedFirst) {
    std::vector<std::string> gone;
    forms::FormLink<Noted> main;
    forms::FormLink<Noted> info;
    forms::FormLink<Noted> notepad;
    forms::FormLink<forms::TForm> infoAsWindow;
    {
        forms::TApplication application;
        application.Initialize();
        application.CreateForm(main, "Main", gone);
        application.CreateForm(info, "Info", gone);
        forms::FormLink<Noted> early;
        application.CreateForm(early, "Early", gone);
        application.CreateForm(notepad, "Notepad", gone);
        infoAsWindow = info;
        ASSERT_EQ(application.MainForm(), main.get());
        application.DestroyForm(*early);
        EXPECT_EQ(gone, (std::vector<std::string>{"Early"}));
        EXPECT_FALSE(early) << "a link to a destroyed window";
        EXPECT_EQ(infoAsWindow.get(), info.get()) << "a link to a live window";
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"Early", "Notepad", "Info", "Main"}));
    EXPECT_EQ(main.get(), nullptr);
    EXPECT_EQ(infoAsWindow.get(), nullptr);
}

// A window destroyed while it is shown modally (here by the test's answer, from inside its loop):
// the loop ends, ShowModal reads nothing of the window and says it was cancelled.
TEST(LifetimeTest, aDialogDestroyedWhileShownModallyEndsItsLoopCancelled) {
    forms::TApplication application;
    application.Initialize();
    auto main = std::make_unique<forms::TForm>(application, Props("Main"));
    auto dialog = std::make_unique<forms::TForm>(application, Props("Dialog"));
    main->Show();
    application.OnModal = [&](forms::TForm&) { dialog.reset(); };
    forms::TForm* shown = dialog.get();
    EXPECT_EQ(shown->ShowModal(), forms::mrCancel);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_TRUE(main->Visible());
}

// The main window destroyed while its dialog is modal: once the dialog closes, ShowModal hands
// the keys back to no one and reads nothing of the main window.
TEST(LifetimeTest, theMainWindowDestroyedWhileItsDialogIsModalIsNotReadAfterwards) {
    forms::TApplication application;
    application.Initialize();
    auto main = std::make_unique<forms::TForm>(application, Props("Main"));
    forms::TForm dialog(application, Props("Dialog"));
    main->Show();
    application.OnModal = [&](forms::TForm& form) {
        main.reset();
        form.SetModalResult(forms::mrOk);
    };
    EXPECT_EQ(dialog.ShowModal(), forms::mrOk);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_FALSE(dialog.Visible());
}

// Where no guard can help, the program stops with a message naming the window rather than run
// on in freed memory: a window destroyed by its own handler (Qt's delivery of the click and the
// handler's own code go on in it), and a window made outside CreateForm that outlives its
// application (it would tell the application of its end).
TEST(LifetimeTest, aDestructionThatWouldLeaveCodeInAFreedWindowStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH_IF_SUPPORTED(
        {
            forms::TApplication application;
            application.Initialize();
            auto window = std::make_unique<forms::TForm>(application, Props("Main"));
            auto* button = window->Add<forms::TButton>({.Name = "Close", .Width = 40, .Height = 20});
            button->OnClick = [&] { window.reset(); };
            window->Show();
            static_cast<QPushButton*>(forms::WidgetOf(*button))->click();
        },
        "Main destroyed while its own handler runs");
    EXPECT_DEATH_IF_SUPPORTED(
        {
            std::unique_ptr<forms::TForm> window;
            {
                forms::TApplication application;
                application.Initialize();
                window = std::make_unique<forms::TForm>(application, Props("Lonely"));
            }
        },
        "Lonely outlives its application");
}

// The main window's links to the windows it opens: one destroyed before the main window (a
// test's window set, a program that drops a window) opens nothing when asked for.
TEST(LifetimeTest, infoOpensNothingOnceItsWindowIsDestroyed) {
    Vensterset vensters;
    std::vector<std::string> opened;
    vensters.Application.OnModal = [&](forms::TForm& form) {
        opened.push_back(form.Name());
        form.Close();
    };
    auto* info = dynamic_cast<forms::TButton*>(vensters.Zelvar->FindComponent("Button4"));
    ASSERT_NE(info, nullptr);
    vensters.Zelvar->Show();
    info->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"DlgBox1"}));
    vensters.Application.DestroyForm(*vensters.DlgBox1);
    info->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"DlgBox1"})) << "Info opened a destroyed window";
}

}  // namespace
