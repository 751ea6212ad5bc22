// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Every text shows whole after play, not only at the start when most are blank: a score digit,
// a count, a letter, a caption, "Goed!", the challenge, the information window and the
// notepad's letters; and off 100 % each in a face that scales. Run at 96 dpi, and under Wine at
// 120, 144 and 192 as well.
#include "tests/support/Vensters.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <functional>

#include "forms/Label.h"

using namespace venstertest;

namespace {

// Where a control draws its text, as its widget lays it out: a label in its whole box; an edit
// box inside its frame, from 2 px in (QLineEdit's own margin) to the frame, where it is cut
// off; a button inside its bevel.
QRect TekstVak(const QWidget& w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
        QStyleOptionFrame optie;
        optie.initFrom(edit);
        optie.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &optie, edit) : 0;
        const QRect binnen = edit->style()->subElementRect(QStyle::SE_LineEditContents, &optie, edit);
        return binnen.marginsRemoved(edit->textMargins()).adjusted(2, 0, 0, 0);
    }
    if (const auto* knop = qobject_cast<const QPushButton*>(&w)) {
        QStyleOptionButton optie;
        optie.initFrom(knop);
        optie.features = QStyleOptionButton::AutoDefaultButton;  // every button keeps that room
        return knop->style()->subElementRect(QStyle::SE_PushButtonContents, &optie, knop);
    }
    return w.rect();
}

struct Gemeten {
    int labels = 0;
    int vakken = 0;
    int knoppen = 0;
};

class HeleTekstenTest : public VenstersTest {
protected:
    // Every visible label, edit box and captioned button of every shown window: its text no
    // wider than where the control draws it, in its own font at the screen's scale. Returns how
    // many of each it measured, so a step cannot pass by seeing none.
    Gemeten VerwachtHeleTeksten(const std::string& stap) {
        Gemeten gemeten;
        for (const auto& form : Application().Forms()) {
            if (!form->Visible()) {
                continue;
            }
            for (const auto& control : form->Controls()) {
                QWidget* w = WidgetOf(*control);
                std::string tekst;
                int* soort = nullptr;
                if (auto* label = dynamic_cast<forms::TLabel*>(control.get())) {
                    tekst = label->Caption();
                    soort = &gemeten.labels;
                } else if (auto* vak = dynamic_cast<forms::TEdit*>(control.get())) {
                    tekst = vak->Text();
                    soort = &gemeten.vakken;
                } else if (auto* knop = dynamic_cast<forms::TButton*>(control.get()); knop && !knop->Caption().empty()) {
                    tekst = knop->Caption();
                    soort = &gemeten.knoppen;
                }
                if (soort == nullptr || !w->isVisible()) {
                    continue;
                }
                ++*soort;
                // In whole pixels, as the labels fit themselves (TLabel::FitWidth).
                const int breed = QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(tekst));
                const int ruimte = TekstVak(*w).width();
                EXPECT_LE(breed, ruimte) << stap << ": " << form->Name() << "." << control->Name() << " \"" << tekst
                                         << "\" needs " << breed << " px of " << ruimte << " at scale "
                                         << w->devicePixelRatioF() << " (" << w->fontInfo().family().toStdString()
                                         << " " << w->fontInfo().pixelSize() << " px)";
            }
        }
        return gemeten;
    }
};

// Guards the fitting of texts set during play: a label measured only for its first text (a blank
// score label is 4 px wide, a "3" needs 8) would cut off what the player reads later.
TEST_F(HeleTekstenTest, everyVisibleTextShowsWholeAfterEveryStepOfAGame) {
    // Messages are measured while they are open, then closed with "Sluiten".
    std::vector<std::string> meldingen;
    Application().OnModal = [&](forms::TForm& form) {
        meldingen.push_back(form.Name());
        EXPECT_GE(VerwachtHeleTeksten(form.Name() + " open").labels, 1) << form.Name();
        Klik(form.FindComponent("OKBtn"));
    };
    const Gemeten start = VerwachtHeleTeksten("start");
    EXPECT_EQ(start.labels, 36) << "the row numbers and the 24 score labels";
    EXPECT_EQ(start.vakken, 68) << "the board, the counts, the code and the input row";
    EXPECT_EQ(start.knoppen, 13) << "the quick fills, the commands and the four Vast buttons";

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
        VerwachtHeleTeksten(stap.naam);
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

// Guards the faces off the designed scale: a bitmap family ("MS Sans Serif", "Small Fonts") is
// drawn there from its 96-dpi strike enlarged, coarse and wider than its box, while the text-fit
// test above may still pass. Every control of every window is in a face that scales smoothly.
TEST_F(HeleTekstenTest, offTheDesignedScaleEveryTextIsInAFaceThatScales) {
    const qreal schaal = WidgetOf(*Zelvar)->devicePixelRatioF();
    if (schaal == 1.0) {
        GTEST_SKIP() << "at 100 % a bitmap face is drawn from its own strike";
    }
    int gezien = 0;
    for (const auto& form : Application().Forms()) {
        for (const auto& control : form->Controls()) {
            const QFontInfo gebruikt(WidgetOf(*control)->font());
            ++gezien;
            EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(gebruikt.family(), gebruikt.styleName()))
                << form->Name() << "." << control->Name() << " is drawn in " << gebruikt.family().toStdString()
                << " " << gebruikt.styleName().toStdString() << ", a face that does not scale, at " << schaal;
        }
    }
    EXPECT_GE(gezien, 150) << "the controls of the five windows";
}

}  // namespace
