// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Every label shows its whole text after play, not only at the start when most are blank: a
// score digit, a count, "Goed!", the challenge, the information window and the notepad's letters.
#include "tests/support/Vensters.h"

#include <QFontMetrics>

#include <functional>

#include "forms/Label.h"

using namespace venstertest;

namespace {

class HeleTekstenTest : public VenstersTest {
protected:
    // Every visible label of every shown window: its box at least as wide as its text in its
    // own font. Returns how many labels it measured, so a step cannot pass by seeing none.
    int VerwachtHeleLabels(const std::string& stap) {
        int gemeten = 0;
        for (const auto& form : Application().Forms()) {
            if (!form->Visible()) {
                continue;
            }
            for (const auto& control : form->Controls()) {
                auto* label = dynamic_cast<forms::TLabel*>(control.get());
                if (label == nullptr || !WidgetOf(*label)->isVisible()) {
                    continue;
                }
                QWidget* w = WidgetOf(*label);
                const int breed = w->fontMetrics().horizontalAdvance(QString::fromStdString(label->Caption()));
                EXPECT_LE(breed, w->width()) << stap << ": " << form->Name() << "." << label->Name() << " \""
                                             << label->Caption() << "\" needs " << breed << " px";
                ++gemeten;
            }
        }
        return gemeten;
    }
};

// Guards the fitting of texts set during play: a label measured only for its first text (a blank
// score label is 4 px wide, a "3" needs 8) would cut off what the player reads later.
TEST_F(HeleTekstenTest, everyVisibleLabelShowsItsWholeTextAfterEveryStepOfAGame) {
    // Messages are measured while they are open, then closed with "Sluiten".
    std::vector<std::string> meldingen;
    Application().OnModal = [&](forms::TForm& form) {
        meldingen.push_back(form.Name());
        EXPECT_GE(VerwachtHeleLabels(form.Name() + " open"), 1) << form.Name();
        Klik(form.FindComponent("OKBtn"));
    };
    const int startLabels = VerwachtHeleLabels("start");
    EXPECT_EQ(startLabels, 36) << "the row numbers and the 24 score labels";

    // BBAA: AABB scores 0 black and 4 white and leaves one code (the challenge), BBAA is "Goed!".
    // Against CCCD the later game scores from 1 to 4 black.
    struct Stap {
        const char* naam;
        std::function<void()> doe;
    };
    const Stap stappen[] = {
        {"a new game", [this] { NieuwSpelMet({"BBAA", "CCCD"}); }},
        {"row 1 scored, the challenge", [this] { Beoordeel("AABB"); }},
        {"row 2 right, Goed!", [this] { Beoordeel("BBAA"); }},
        {"row 3 after the win, the challenge", [this] { Beoordeel("ABAB"); }},
        {"Nieuw", [this] { Klik(Zelvar->Button3); }},
        {"row 1 of the new game", [this] { Beoordeel("ABCD"); }},
        {"row 2 of the new game", [this] { Beoordeel("CCCC"); }},
        {"row 3 of the new game, the challenge", [this] { Beoordeel("DCCC"); }},
        {"row 4 of the new game", [this] { Beoordeel("CCCD"); }},
        {"Info", [this] { Klik(Zelvar->Button4); }},
        {"the notepad", [this] { Klik(Zelvar->Button13); }},
        {"A to Uit by a click", [this] { Klik(StreepDlg->L(1)); }},
        {"B to In by its button", [this] { Klik(StreepDlg->ZK(2)); }},
        {"C to Uit by its button", [this] { Klik(StreepDlg->WK(3)); }},
        {"D to In and back by a click on it", [this] {
             Klik(StreepDlg->ZK(4));
             Klik(StreepDlg->Z(4));
         }},
        {"every letter aside", [this] {
             for (int rij = 5; rij <= 12; ++rij) {
                 if (rij % 2 == 0) {
                     Klik(StreepDlg->ZK(rij));
                 } else {
                     Klik(StreepDlg->L(rij));
                 }
             }
         }},
        {"Herstel", [this] { Klik(StreepDlg->Button1); }},
        {"rows 5 to 12 of the new game", [this] {
             for (const char* gok : {"DDDD", "CDCD", "CCDD", "DCDC", "CDDC", "DCCD", "DDCC", "CCCD"}) {
                 Beoordeel(gok);
             }
         }},
    };
    for (const Stap& stap : stappen) {
        stap.doe();
        VerwachtHeleLabels(stap.naam);
    }
    // The steps reached what they were meant to: every message, the digits 0 to 4 in the score
    // labels, the notepad open. DCCC leaves only CCCD, and after the win in row 4 every wrong
    // row up to the eleventh brings the challenge.
    std::vector<std::string> verwacht = {"UitdagingDlg", "GoedDlg", "UitdagingDlg", "UitdagingDlg", "GoedDlg",
                                         "DlgBox1"};
    verwacht.insert(verwacht.end(), 7, "UitdagingDlg");
    verwacht.emplace_back("GoedDlg");
    EXPECT_EQ(meldingen, verwacht);
    std::string cijfers;
    for (int r = 1; r <= 12; ++r) {
        cijfers += Zelvar->bw(r)->Caption() + Zelvar->bz(r)->Caption();
    }
    for (char cijfer : std::string("01234")) {
        EXPECT_NE(cijfers.find(cijfer), std::string::npos) << "no score " << cijfer << " in " << cijfers;
    }
    EXPECT_TRUE(StreepDlg->Visible());
}

}  // namespace
