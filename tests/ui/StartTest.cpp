// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Start-up and the empty board: the window set, frames, focus and keys, the logo press.
#include "tests/support/Vensters.h"

#include "tests/support/Controles.h"

#include <QLineEdit>

#include "forms/Edit.h"
#include "forms/Image.h"
#include "forms/Label.h"

using namespace venstertest;

namespace {

class StartTest : public VenstersTest {};

// Draws AAAA and writes down, at each reseed (one per new game), which of the five windows exist.
class KijkendeTrekking final : public quorvant::Trekking {
public:
    explicit KijkendeTrekking(std::vector<std::vector<std::string>>& gezien) : gezien_(gezien) {}
    void Herzaai() override {
        std::vector<std::string> namen;
        for (const char* naam : {"Zelvar", "DlgBox1", "UitdagingDlg", "GoedDlg", "StreepDlg"}) {
            for (const QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String(naam)) {
                    namen.emplace_back(naam);
                }
            }
        }
        gezien_.push_back(namen);
    }
    int Trek() override { return 0; }

private:
    std::vector<std::vector<std::string>>& gezien_;
};

// Guards the creation order: the first window created must be the main window.
TEST_F(StartTest, allFiveWindowsExistInOrderAndOnlyTheMainWindowShows) {
    const std::vector<std::string> namen = {"Zelvar", "DlgBox1", "UitdagingDlg", "GoedDlg", "StreepDlg"};
    ASSERT_EQ(Application().Forms().size(), namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) {
        EXPECT_EQ(Application().Forms()[i]->Name(), namen[i]);
        EXPECT_EQ(Application().Forms()[i]->Visible(), i == 0) << namen[i];
    }
    EXPECT_EQ(Application().MainForm(), Zelvar);
    EXPECT_EQ(Application().Title(), "Quorvant");
    // The first game was started while the main window was created.
    EXPECT_EQ(Zelvar->Spel().RijNr(), 1);
}

// Guards the timing of the creation order: creating the main window starts the first game, so
// its hidden code is drawn while the main window exists and the other four do not yet.
TEST_F(StartTest, theFirstHiddenCodeIsDrawnBeforeTheOtherFourWindowsExist) {
    std::vector<std::vector<std::string>> bijTrekking;
    quorvant::Spel spel;
    spel.GebruikTrekking(std::make_unique<KijkendeTrekking>(bijTrekking));
    Opstarten(std::move(spel), std::make_unique<quorvant::KlokTrekking>());
    ASSERT_EQ(bijTrekking.size(), 1u) << "one new game during start-up";
    EXPECT_EQ(bijTrekking[0], std::vector<std::string>{"Zelvar"});
    EXPECT_EQ(quorvant::Tekst(Zelvar->Spel().GeheimeCode()), "AAAA");
}

// Guards captions (nothing appended), client sizes and the fixed dialog frame.
TEST_F(StartTest, everyWindowHasItsCaptionClientSizeAndFixedFrame) {
    struct Venster {
        forms::TForm* form;
        const char* titel;
        int breedte, hoogte;
    };
    const Venster vensters[] = {
        {Zelvar, "Quorvant", 461, 556},     {DlgBox1, "Informatie...", 450, 357},
        {UitdagingDlg, "Quorvant", 385, 194}, {GoedDlg, "Quorvant", 241, 100},
        {StreepDlg, "Elimineer...", 168, 546},
    };
    for (const Venster& v : vensters) {
        QWidget* w = WidgetOf(*v.form);
        EXPECT_EQ(v.form->Caption(), v.titel);
        EXPECT_EQ(w->windowTitle().toStdString(), v.titel);
        EXPECT_EQ(w->size(), QSize(v.breedte, v.hoogte)) << v.titel;
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << v.titel << " can be resized";
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << v.titel;
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << v.titel;
        EXPECT_FALSE(w->windowIcon().isNull()) << v.titel;
    }
}

// Guards the start state that the first new game writes over the layout's texts.
TEST_F(StartTest, theFirstShowingIsTheStartStateOfAGame) {
    EXPECT_EQ(Zelvar->Aantal(1)->Text(), "20736");
    for (int r = 1; r <= 12; ++r) {
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Zelvar->p(r, k)->Text(), " ");
        }
        EXPECT_EQ(Zelvar->bw(r)->Caption(), " ");
        EXPECT_EQ(Zelvar->bz(r)->Caption(), " ");
        if (r > 1) {
            EXPECT_EQ(Zelvar->Aantal(r)->Text(), " ");
        }
    }
    const char* letters[] = {"A", "B", "C", "D"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Zelvar->Invul(k)->Text(), letters[k - 1]);
        EXPECT_EQ(Zelvar->Invul(k)->FontColor(), forms::clBlack);
        EXPECT_EQ(Zelvar->Code(k)->Text(), " ");
        EXPECT_EQ(Zelvar->Code(k)->Color(), forms::clSilver);
    }
}

// Guards the board geometry where it deviates from the regular grid, and the row numbers'
// out-of-order names.
TEST_F(StartTest, boardCellsAndRowNumbersStandWhereTheLayoutPutsThem) {
    VerwachtPlekken(*Zelvar, {
        {"p11", 97, 8, 24, 28},     {"p14", 177, 8, 24, 28},    {"p31", 96, 72, 25, 28},
        {"p41", 96, 104, 25, 28},   {"p124", 177, 360, 24, 28}, {"Aantal_1", 24, 14, 41, 21},
        {"Aantal_12", 24, 363, 41, 21}, {"Panel1", 89, 488, 121, 46}, {"Code4", 88, 7, 24, 32},
        {"Invul3", 151, 413, 24, 28}, {"Button12", 177, 395, 25, 17}, {"Button10", 178, 443, 25, 17},
        {"vast3", 152, 467, 25, 14}, {"RandomKnop", 392, 395, 57, 26}, {"Button2", 224, 424, 225, 36},
        {"Button3", 24, 488, 65, 46}, {"Button1", 368, 496, 81, 28}, {"Image1", 415, 10, 32, 32},
        {"Bevel3", 414, 9, 35, 35},
    });
    const char* namen[] = {"Label1", "Label3", "Label4", "Label5", "Label6",  "Label2",
                           "Label9", "Label8", "Label7", "Label10", "Label11", "Label12"};
    for (int r = 1; r <= 12; ++r) {
        const auto* label = dynamic_cast<forms::TLabel*>(Zelvar->FindComponent(namen[r - 1]));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), std::to_string(r));
        // Beside its own row: between the top and bottom of that row's cells.
        EXPECT_GE(label->Top(), Zelvar->p(r, 1)->Top());
        EXPECT_LE(label->Top() + label->Height(), Zelvar->p(r, 1)->Top() + 28);
    }
    // The picture stores lie outside the client area and are never seen.
    for (const char* naam : {"Plaatje1", "Plaatje2"}) {
        EXPECT_GE(Zelvar->FindComponent(naam)->Left(), 461) << naam;
    }
}

// Guards the Tab order of the table, which is not the visual order.
TEST_F(StartTest, tabOrderFollowsTheTableFromButton2) {
    EXPECT_EQ(FocusNaam(*Zelvar), "Button2");
    Toets(*Zelvar, Qt::Key_Tab);
    EXPECT_EQ(FocusNaam(*Zelvar), "p12");
    Toets(*Zelvar, Qt::Key_Backtab);
    Toets(*Zelvar, Qt::Key_Backtab);
    EXPECT_EQ(FocusNaam(*Zelvar), "p11");

    // The whole table, as a reader checks it against the window description.
    const std::vector<std::string> verwacht = {
        "p11", "Button2", "p12", "p13", "p14",
        "p21", "p22", "p23", "p24", "p31", "p32", "p33", "p34",
        "p41", "p42", "p43", "p44", "p51", "p52", "p53", "p54",
        "p61", "p62", "p63", "p64", "p71", "p72", "p73", "p74",
        "p81", "p82", "p83", "p84", "p91", "p92", "p93", "p94",
        "p101", "p102", "p103", "p104", "p111", "p112", "p113", "p114",
        "p121", "p122", "p123", "p124",
        "Button1", "Button3", "Code1", "Code2", "Code3", "Code4", "Invul1", "Invul2", "Invul3", "Invul4",
        "Button5", "Button6", "Button7", "Button8", "Button9", "Button10", "Button11", "Button12", "Button4",
        "Aantal_1", "Aantal_2", "Aantal_3", "Aantal_4", "Aantal_5", "Aantal_6",
        "Aantal_7", "Aantal_8", "Aantal_9", "Aantal_10", "Aantal_11", "Aantal_12",
        "AbcdKnop", "IjklKnop", "EfghKnop", "Vast1", "Vast2", "vast3", "vast4", "RandomKnop", "Button13",
    };
    WidgetOf(*Zelvar->p(1, 1))->setFocus(Qt::TabFocusReason);
    const std::vector<std::string> gezien = TabRonde(*Zelvar, verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(gezien[i], verwacht[i]) << "tab stop " << i + 1;
    }
    EXPECT_EQ(FocusNaam(*Zelvar), "p11") << "the order wraps round";
}

// Guards read-only edit boxes: no key, paste or erase may change what the board shows.
TEST_F(StartTest, noTypingReachesAnyEditBox) {
    for (const auto& control : Zelvar->Controls()) {
        auto* edit = dynamic_cast<forms::TEdit*>(control.get());
        if (edit == nullptr) {
            continue;
        }
        const std::string voor = edit->Text();
        WidgetOf(*edit)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(WidgetOf(*edit), "XY 7");
        QTest::keyClick(WidgetOf(*edit), Qt::Key_Backspace);
        QTest::keyClick(WidgetOf(*edit), Qt::Key_Delete);
        QTest::keyClick(WidgetOf(*edit), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->Text(), voor) << edit->Name();
        EXPECT_EQ(FocusNaam(*Zelvar), edit->Name()) << "read-only boxes still take the focus";
    }
    EXPECT_EQ(quorvant::Tekst(Zelvar->Spel().Invoer()), "ABCD");
}

// Guards Escape: no window has a cancel button, so it closes nothing.
TEST_F(StartTest, escapeClosesNothing) {
    Toets(*Zelvar, Qt::Key_Escape);
    WidgetOf(*Zelvar->p(5, 2))->setFocus();
    Toets(*Zelvar, Qt::Key_Escape);
    EXPECT_TRUE(Zelvar->Visible());
    EXPECT_FALSE(Application().Terminated());
}

// Guards Enter and Space in the main window: Return, the keypad's Enter and Space press the
// focused button, and nothing while an edit box has the focus (the window has no default button).
TEST_F(StartTest, enterAndSpacePressOnlyTheFocusedButton) {
    const Aanslag aanslagen[] = {Return, KeypadEnter, Spatie};
    for (const Aanslag& t : aanslagen) {
        NieuwSpelMet({"LLLL"});
        ASSERT_TRUE(ZetInvoer("AAAA"));
        WidgetOf(*Zelvar->Button2)->setFocus(Qt::TabFocusReason);
        Toets(*Zelvar, t);
        EXPECT_EQ(Zelvar->Spel().RijNr(), 2) << t.naam << " on Geef een beoordeling";
        const int rij = Zelvar->Spel().RijNr();
        for (const char* naam : {"p73", "Invul2", "Aantal_1", "Code4"}) {
            WidgetOf(*Zelvar->FindComponent(naam))->setFocus(Qt::TabFocusReason);
            Toets(*Zelvar, t);
            EXPECT_EQ(Zelvar->Spel().RijNr(), rij) << t.naam << " on " << naam;
        }
        WidgetOf(*Zelvar->Button5)->setFocus(Qt::TabFocusReason);
        Toets(*Zelvar, t);
        EXPECT_EQ(Zelvar->Invul(1)->Text(), "B") << t.naam << " on the first letter's up button";
    }
    EXPECT_TRUE(geopend.empty());
}

// Guards the logo press: only the picture changes, and only a left press keeps the mouse.
TEST_F(StartTest, logoPressShowsThePressedPictureUntilItsRelease) {
    const auto voor = quorvant::test::NeemOp(Zelvar->Spel());
    VerwachtLogoDruk(*Zelvar->Image1);
    EXPECT_TRUE(Zelvar->Plaatje1->Picture() == Logo());
    EXPECT_TRUE(Zelvar->Plaatje2->Picture() == IngedruktLogo());
    EXPECT_TRUE(quorvant::test::NeemOp(Zelvar->Spel()) == voor);
    EXPECT_EQ(Zelvar->p(1, 1)->Text(), " ");
    EXPECT_TRUE(geopend.empty());
}

}  // namespace
