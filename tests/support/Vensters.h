// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the window tests share: the real window set as the program starts it, clicks and
// keys as a player gives them, and a recorder that answers modal windows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "ui/Logos.h"
#include "app/Project1.h"
#include "tests/support/SpelHulp.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

namespace venstertest {

// A left click in the middle of a control, as the mouse gives it.
inline void Klik(const forms::TControl* control) {
    QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier, control->Widget()->rect().center());
}

// A key pressed on the control that has the focus in `form` (or on the window itself).
inline void Toets(const forms::TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* doel = form.Widget()->focusWidget();
    QTest::keyClick(doel ? doel : form.Widget(), key, modifiers);
}

// The name of the control that has the focus in `form`.
inline std::string FocusNaam(const forms::TForm& form) {
    QWidget* w = form.Widget()->focusWidget();
    return w ? w->objectName().toStdString() : std::string();
}

// The names of the controls the focus visits, from where it stands, over `stappen` Tabs.
inline std::vector<std::string> TabRonde(const forms::TForm& form, std::size_t stappen) {
    std::vector<std::string> gezien;
    for (std::size_t i = 0; i < stappen; ++i) {
        gezien.push_back(FocusNaam(form));
        Toets(form, Qt::Key_Tab);
    }
    return gezien;
}

// Every text the main window shows in its boxes and labels, in table order: the board, the
// counts, the scores, the hidden code and the input row.
inline std::vector<std::string> BordTeksten() {
    std::vector<std::string> teksten;
    for (const auto& c : Zelvar->Controls()) {
        if (auto* e = dynamic_cast<forms::TEdit*>(c.get())) teksten.push_back(e->Text());
        if (auto* l = dynamic_cast<forms::TLabel*>(c.get())) teksten.push_back(l->Caption());
    }
    return teksten;
}

// The board, the program's start-up and clean-up around every test.
class VenstersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Opstarten();
        Zelvar->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Zelvar->Widget()));
        // Every modal window is answered with its "Sluiten" and written down.
        forms::Application.OnModal = [this](forms::TForm& form) {
            geopend.push_back(form.Name());
            if (auto* ok = dynamic_cast<forms::TButton*>(form.FindComponent("OKBtn"))) {
                Klik(ok);
            } else {
                form.Close();
            }
        };
    }

    void TearDown() override { forms::Application.DestroyForms(); }

    // Starts a new game through "Nieuw" whose hidden codes are the given ones, in turn.
    void NieuwSpelMet(std::vector<std::string_view> codes) {
        std::vector<quorvant::LetterCode> geheim;
        for (auto c : codes) {
            geheim.push_back(quorvant::Code(c));
        }
        Zelvar->Spel().GebruikTrekking(std::make_unique<quorvant::test::VasteTrekking>(std::move(geheim)));
        Klik(Zelvar->Button3);
    }

    // Puts `gok` in the input row with the step buttons, from whatever it shows now.
    void ZetInvoer(std::string_view gok) {
        forms::TButton* omhoog[4] = {Zelvar->Button5, Zelvar->Button6, Zelvar->Button11, Zelvar->Button12};
        for (int k = 1; k <= 4; ++k) {
            while (Zelvar->Invul(k)->Text() != std::string(1, gok[static_cast<std::size_t>(k - 1)])) {
                Klik(omhoog[k - 1]);
            }
        }
    }

    // One turn on `gok`: composed with the step buttons, submitted with "Geef een beoordeling".
    void Beoordeel(std::string_view gok) {
        ZetInvoer(gok);
        Klik(Zelvar->Button2);
    }

    std::vector<std::string> geopend;  // names of the modal windows, in the order they opened
};

}  // namespace venstertest
