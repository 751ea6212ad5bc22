// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the window tests share: the main window alone with stand-ins for the windows it opens,
// or the five windows as the program starts them; clicks and keys as a player gives them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Project1.h"
#include "engine/Spel.h"
#include "engine/Trekking.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "tests/support/SpelHulp.h"
#include "tests/support/WidgetAccess.h"
#include "ui/Logos.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

namespace venstertest {

// A left click in the middle of a control, as the mouse gives it.
inline void Klik(const forms::TControl* control) {
    QTest::mouseClick(WidgetOf(*control), Qt::LeftButton, Qt::NoModifier, WidgetOf(*control)->rect().center());
}

// A key pressed on the control that has the focus in `form` (or on the window itself).
inline void Toets(const forms::TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* doel = WidgetOf(form)->focusWidget();
    QTest::keyClick(doel ? doel : WidgetOf(form), key, modifiers);
}

// A key as the keyboard gives it, named for a test's messages.
struct Aanslag {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* naam;
};

// Both Enter keys: the main block's Return and the keypad's Enter, which Qt tells apart.
inline constexpr Aanslag Return{Qt::Key_Return, Qt::NoModifier, "Return"};
inline constexpr Aanslag KeypadEnter{Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"};
inline constexpr Aanslag EnterToetsen[] = {Return, KeypadEnter};
inline constexpr Aanslag Spatie{Qt::Key_Space, Qt::NoModifier, "Space"};

inline void Toets(const forms::TForm& form, const Aanslag& aanslag) { Toets(form, aanslag.key, aanslag.modifiers); }

// The name of the control that has the focus in `form`.
inline std::string FocusNaam(const forms::TForm& form) {
    QWidget* w = WidgetOf(form)->focusWidget();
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
inline std::vector<std::string> BordTeksten(const TZelvar& zelvar) {
    std::vector<std::string> teksten;
    for (const auto& c : zelvar.Controls()) {
        if (auto* e = dynamic_cast<forms::TEdit*>(c.get())) teksten.push_back(e->Text());
        if (auto* l = dynamic_cast<forms::TLabel*>(c.get())) teksten.push_back(l->Caption());
    }
    return teksten;
}

// Stands in for a window that the main window opens, in a test of the main window alone: it
// opens and closes again at once, modal or not, and tells the test each time.
class Invaller final : public forms::TForm {
public:
    Invaller(forms::TApplication& application, const char* naam, std::function<void(forms::TForm&)> bijOpenen)
        : TForm(application, {.Name = naam, .Caption = naam, .ClientWidth = 100, .ClientHeight = 100}),
          bijOpenen_(std::move(bijOpenen)) {}

    void Show() override { bijOpenen_(*this); }
    int ShowModal() override {
        bijOpenen_(*this);
        return forms::mrOk;
    }

private:
    std::function<void(forms::TForm&)> bijOpenen_;
};

// What every window test does with the main window: choose the hidden codes, compose a guess
// and submit it, and write down the windows that opened.
class HoofdvensterTest : public ::testing::Test {
protected:
    // A game record for the main window whose hidden codes the test chooses (NieuwSpelMet) for
    // as long as the window has it; until then they come from the clock.
    quorvant::Spel GestuurdSpel() {
        auto trekking = std::make_unique<quorvant::test::GestuurdeTrekking>();
        trekking_ = trekking.get();
        quorvant::Spel spel;
        spel.GebruikTrekking(std::move(trekking));
        return spel;
    }

    // Starts a new game through "Nieuw" whose hidden codes are the given ones, in turn.
    void NieuwSpelMet(std::vector<std::string_view> codes) {
        if (trekking_ == nullptr) {
            FAIL() << "the main window's game record draws on its own: start it with GestuurdSpel()";
        }
        std::vector<quorvant::LetterCode> geheim;
        for (auto c : codes) {
            geheim.push_back(quorvant::Code(c));
        }
        trekking_->Kies(std::move(geheim));
        Klik(Zelvar->Button3);
    }

    // Puts `gok` in the input row with the step buttons, from whatever it shows now. Twelve steps
    // go round every letter; a position they do not bring to its letter (a fixed one) fails the
    // test at once, and the guess is left as it stands.
    bool ZetInvoer(std::string_view gok) {
        forms::TButton* omhoog[4] = {Zelvar->Button5, Zelvar->Button6, Zelvar->Button11, Zelvar->Button12};
        for (int k = 1; k <= 4; ++k) {
            const std::string letter(1, gok[static_cast<std::size_t>(k - 1)]);
            for (int stap = 0; Zelvar->Invul(k)->Text() != letter; ++stap) {
                if (stap == quorvant::AantalLetters) {
                    ADD_FAILURE() << "position " << k << " never shows " << letter << ", only "
                                  << Zelvar->Invul(k)->Text() << " (fixed?)";
                    return false;
                }
                Klik(omhoog[k - 1]);
            }
        }
        return true;
    }

    // One turn on `gok`: composed with the step buttons, submitted with "Geef een beoordeling".
    void Beoordeel(std::string_view gok) {
        if (ZetInvoer(gok)) {
            Klik(Zelvar->Button2);
        }
    }

    TZelvar* Zelvar = nullptr;
    std::vector<std::string> geopend;  // names of the windows the main window opened, in order

    // The draw of the main window's record, which that record owns; none where the test gave the
    // window a record of its own.
    quorvant::test::GestuurdeTrekking* trekking_ = nullptr;
};

// The main window alone, built as start-up builds it but with nothing else: its own game record
// on the real engine, its own draw for "XXXX", and stand-ins for the four windows it opens, each
// of which writes down its opening. No start-up, no other window, no modal loop.
class ZelvarTest : public HoofdvensterTest {
protected:
    void SetUp() override { Maak(std::make_unique<quorvant::KlokTrekking>()); }

    // Makes the main window afresh, with `reeksTrekking` for "XXXX", and shows it.
    void Maak(std::unique_ptr<quorvant::Trekking> reeksTrekking) {
        invallers_.clear();
        if (TZelvar* vorige = zelvar_.get()) {
            application_.DestroyForm(*vorige);
        }
        application_.Initialize();
        application_.CreateForm(zelvar_, GestuurdSpel(), vensters_, std::move(reeksTrekking));
        const auto open = [this](forms::TForm& venster) {
            if (bijOpenen) {
                bijOpenen(venster);
            } else {
                geopend.push_back(venster.Name());
            }
        };
        for (const char* naam : {"DlgBox1", "UitdagingDlg", "GoedDlg", "StreepDlg"}) {
            invallers_.push_back(std::make_unique<Invaller>(application_, naam, open));
        }
        vensters_ = {invallers_[0].get(), invallers_[1].get(), invallers_[2].get(), invallers_[3].get()};
        Zelvar = zelvar_.get();
        Zelvar->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*Zelvar)));
    }

    // Instead of writing the name down: run as a window opens, to look at the main window then.
    std::function<void(forms::TForm&)> bijOpenen;

private:
    forms::TApplication application_;
    ZelvarVensters vensters_;
    forms::FormLink<TZelvar> zelvar_;  // the application owns the window
    std::vector<std::unique_ptr<Invaller>> invallers_;
};

// The five windows as the program starts them, through app/'s window set, with every modal
// window answered by its "Sluiten" and written down.
class VenstersTest : public HoofdvensterTest {
protected:
    void SetUp() override { Opstarten(); }

    // Starts the window set afresh, as the program does, and shows the main window. The main
    // window gets a record whose hidden codes the test chooses, and `reeksTrekking` for "XXXX".
    void Opstarten(std::unique_ptr<quorvant::Trekking> reeksTrekking = std::make_unique<quorvant::KlokTrekking>()) {
        vensters_.reset();
        Start(GestuurdSpel(), std::move(reeksTrekking));
    }

    // The same with a record of the test's own, `spel`, as start-up gives the main window its own.
    void Opstarten(quorvant::Spel spel, std::unique_ptr<quorvant::Trekking> reeksTrekking) {
        vensters_.reset();
        trekking_ = nullptr;
        Start(std::move(spel), std::move(reeksTrekking));
    }

    forms::TApplication& Application() const { return vensters_->Application; }

    TDlgBox1* DlgBox1 = nullptr;
    TUitdagingDlg* UitdagingDlg = nullptr;
    TGoedDlg* GoedDlg = nullptr;
    TStreepDlg* StreepDlg = nullptr;

private:
    void Start(quorvant::Spel spel, std::unique_ptr<quorvant::Trekking> reeksTrekking) {
        vensters_ = std::make_unique<Vensterset>(std::move(spel), std::move(reeksTrekking));
        Zelvar = vensters_->Zelvar.get();
        DlgBox1 = vensters_->DlgBox1.get();
        UitdagingDlg = vensters_->UitdagingDlg.get();
        GoedDlg = vensters_->GoedDlg.get();
        StreepDlg = vensters_->StreepDlg.get();
        Zelvar->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*Zelvar)));
        Application().OnModal = [this](forms::TForm& form) {
            geopend.push_back(form.Name());
            if (auto* ok = dynamic_cast<forms::TButton*>(form.FindComponent("OKBtn"))) {
                Klik(ok);
            } else {
                form.Close();
            }
        };
    }

    std::unique_ptr<Vensterset> vensters_;
};

}  // namespace venstertest
