// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The information window: the help text's shape, its keys, typed text that stays, the logo press.
#include "tests/support/Vensters.h"

#include <cstdlib>
#include <sstream>

#include "tests/support/Controles.h"
#include "ui/Helptekst.h"
#include "forms/Memo.h"

using namespace venstertest;

namespace {

std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> regels;
    std::istringstream in(tekst);
    for (std::string regel; std::getline(in, regel);) {
        regels.push_back(regel);
    }
    return regels;
}

// Characters, not bytes: "één" counts three.
std::size_t Tekens(const std::string& regel) {
    std::size_t n = 0;
    for (unsigned char c : regel) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

class InfoTest : public VenstersTest {};

// Guards the help text's shape: the head lines, "*" separators between blank lines, six
// blocks, the short lines, the note that ends block 2 and the two closing lines.
TEST_F(InfoTest, helpTextHasItsHeadLinesSixBlocksAndClosingLines) {
    const std::vector<std::string> regels = Regels(DlgBox1->Memo1->Text());
    ASSERT_GE(regels.size(), 10u);
    const std::vector<std::string> kop(regels.begin(), regels.begin() + 6);
    EXPECT_EQ(kop, (std::vector<std::string>{"Quorvant", "", "versie mei 2005", "", "*", ""}));
    for (const std::string& regel : regels) {
        EXPECT_LE(Tekens(regel), 63u) << regel;
    }
    // The text after the head, cut at its separators: six blocks, then the closing lines.
    std::vector<std::vector<std::string>> delen(1);
    for (std::size_t i = 6; i < regels.size(); ++i) {
        if (regels[i] == "*") {
            EXPECT_EQ(regels[i - 1], "") << "before the separator at line " << i + 1;
            ASSERT_LT(i + 1, regels.size());
            EXPECT_EQ(regels[i + 1], "") << "after the separator at line " << i + 1;
            delen.back().pop_back();
            delen.emplace_back();
            ++i;
        } else {
            delen.back().push_back(regels[i]);
        }
    }
    ASSERT_EQ(delen.size(), 7u) << "six blocks and the closing lines";
    for (std::size_t b = 0; b < 6; ++b) {
        ASSERT_FALSE(delen[b].empty()) << "block " << b + 1;
        EXPECT_NE(delen[b].front(), "") << "block " << b + 1;
        EXPECT_NE(delen[b].back(), "") << "block " << b + 1;
    }
    const std::vector<std::string>& blok2 = delen[1];
    EXPECT_EQ(blok2.back(), "NB: dit werkt niet met XXXX-knop.");
    std::string tekst2;
    for (const std::string& regel : blok2) {
        tekst2 += regel + " ";
    }
    const auto bruin = tekst2.find("(bruin)");
    const auto rood = tekst2.find("(rood)");
    const auto zwart = tekst2.find("(zwart)");
    EXPECT_TRUE(bruin < rood && rood < zwart && zwart != std::string::npos) << tekst2;
    ASSERT_EQ(delen[6].size(), 2u) << "two contact lines";
    EXPECT_NE(delen[6][0], "");
    EXPECT_NE(delen[6][1], "");
}

// Guards the keys of the first opening: centred, the focus on "Sluiten", Escape closing nothing,
// Return or the keypad's Enter closing it through "Info".
TEST_F(InfoTest, enterOnTheFirstOpeningClosesItEscapeDoesNot) {
    for (const Aanslag& enter : EnterToetsen) {
        SCOPED_TRACE(enter.naam);
        Opstarten();
        geopend.clear();
        std::string focus;
        bool openNaEscape = false;
        QPoint midden;
        Application().OnModal = [&](forms::TForm& form) {
            geopend.push_back(form.Name());
            focus = FocusNaam(form);
            midden = WidgetOf(form)->frameGeometry().center();  // the whole window, frame included
            Toets(form, Qt::Key_Escape);
            openNaEscape = form.Visible() && form.Modal();
            Toets(form, enter);
            // A key that closed nothing would leave the modal loop running: end it with the cancel
            // result, which the checks below report.
            if (form.Visible()) {
                form.Close();
            }
        };
        Klik(Zelvar->Button4);
        EXPECT_EQ(geopend, std::vector<std::string>{"DlgBox1"});
        EXPECT_EQ(focus, "OKBtn");
        EXPECT_TRUE(openNaEscape);
        EXPECT_FALSE(DlgBox1->Visible());
        EXPECT_EQ(DlgBox1->ModalResult(), forms::mrOk);
        const QPoint scherm = QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE(std::abs(midden.x() - scherm.x()), 2);
        EXPECT_LE(std::abs(midden.y() - scherm.y()), 2);
    }
}

// Guards the memo: Tab reaches it, Enter there (either key) makes a new line instead of closing,
// and what was typed (and where the focus was) is kept for the next opening, until a restart.
TEST_F(InfoTest, textTypedInTheMemoStaysUntilTheProgramEnds) {
    const std::string getypt = "Hallo\nJa\n" + std::string(Helptekst);
    std::string focusNaTab;
    bool openNaEnter = false;
    Application().OnModal = [&](forms::TForm& form) {
        Toets(form, Qt::Key_Tab);
        focusNaTab = FocusNaam(form);
        QTest::keyClicks(WidgetOf(form)->focusWidget(), "Hallo");
        Toets(form, Qt::Key_Return);
        QTest::keyClicks(WidgetOf(form)->focusWidget(), "Ja");
        Toets(form, KeypadEnter);
        openNaEnter = form.Visible() && form.Modal();
        Klik(DlgBox1->OKBtn);
    };
    DlgBox1->ShowModal();
    EXPECT_EQ(focusNaTab, "Memo1");
    EXPECT_TRUE(openNaEnter);
    EXPECT_EQ(DlgBox1->Memo1->Text(), getypt);

    std::string tekst;
    std::string focus;
    std::string focusNaTweedeTab;
    Application().OnModal = [&](forms::TForm& form) {
        tekst = DlgBox1->Memo1->Text();
        focus = FocusNaam(form);
        Toets(form, Qt::Key_Tab);
        focusNaTweedeTab = FocusNaam(form);
        Toets(form, Qt::Key_Return);
    };
    EXPECT_EQ(DlgBox1->ShowModal(), forms::mrOk);
    EXPECT_EQ(tekst, getypt);
    EXPECT_EQ(focus, "Memo1");
    EXPECT_EQ(focusNaTweedeTab, "OKBtn") << "the Tab order wraps round";

    Opstarten();
    EXPECT_EQ(DlgBox1->Memo1->Text(), std::string(Helptekst));
}

// Guards the logo press: only the picture changes, and only a left press keeps the mouse, so a
// right or middle press released outside leaves the pressed logo.
TEST_F(InfoTest, logoPressShowsThePressedPictureUntilItsRelease) {
    Application().OnModal = [&](forms::TForm& form) {
        QWidget* logo = WidgetOf(*DlgBox1->Image1);
        // Bevel3 lies on top of the logo but must not catch its clicks.
        EXPECT_EQ(WidgetOf(form)->childAt(logo->mapTo(WidgetOf(form), logo->rect().center())), logo);
        VerwachtLogoDruk(*DlgBox1->Image1);
        EXPECT_TRUE(form.Visible() && form.Modal()) << "the logo opens and closes nothing";
        Klik(DlgBox1->OKBtn);
    };
    DlgBox1->ShowModal();
    EXPECT_TRUE(DlgBox1->Plaatje1->Picture() == Logo());
    EXPECT_TRUE(DlgBox1->Plaatje2->Picture() == IngedruktLogo());
    EXPECT_GE(DlgBox1->Plaatje1->Left(), 450);
    EXPECT_GE(DlgBox1->Plaatje2->Left(), 450);
    EXPECT_EQ(DlgBox1->Memo1->Text(), std::string(Helptekst));
}

// Guards the layout and the creation order, which decides what lies on top.
TEST_F(InfoTest, controlsStandWhereTheLayoutPutsThemInCreationOrder) {
    VerwachtPlekken(*DlgBox1, {{"Bevel1", 8, 16, 321, 105}, {"Image1", 405, 16, 32, 32}, {"Plaatje1", 471, 94, 32, 32},
                               {"Plaatje2", 471, 142, 32, 32}, {"Bevel2", 8, 302, 321, 41}, {"Bevel3", 404, 15, 35, 35},
                               {"OKBtn", 352, 320, 89, 25}, {"Memo1", 8, 136, 321, 153}});
    EXPECT_EQ(DlgBox1->Label1->Caption(), "Quorvant");
    EXPECT_EQ(QPoint(DlgBox1->Label1->Left(), DlgBox1->Label1->Top()), QPoint(77, 56));
    EXPECT_EQ(DlgBox1->OKBtn->Caption(), "Sluiten");
    EXPECT_TRUE(DlgBox1->OKBtn->Default());
    std::vector<std::string> volgorde;
    for (const auto& c : DlgBox1->Controls()) {
        volgorde.push_back(c->Name());
    }
    EXPECT_EQ(volgorde, (std::vector<std::string>{"Bevel1", "Label1", "Image1", "Plaatje1", "Plaatje2", "Bevel2",
                                                  "Bevel3", "OKBtn", "Memo1"}));
}

}  // namespace
