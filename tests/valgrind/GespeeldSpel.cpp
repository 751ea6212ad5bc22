// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A scripted session through all five windows, for valgrind's memcheck: every command, three
// games (a win, a challenge, twelve rows and a refused turn), both secondary windows with their
// keys, typing and logos, and the end through "Sluiten".
#include "tests/support/Vensters.h"

#include <QTest>

#include "forms/Memo.h"

using namespace venstertest;

namespace {

class GespeeldSpel : public VenstersTest {
protected:
    // "XXXX" draws in the third game letters that its rows have ruled out, so no challenge comes.
    void SetUp() override {
        Opstarten(std::make_unique<quorvant::test::VasteTrekking>(std::vector<quorvant::LetterCode>{
            quorvant::Code("LLLL"), quorvant::Code("KKKK"), quorvant::Code("JJJJ")}));
    }
};

// Catches a read of freed or uninitialised memory, or a lost allocation, anywhere on the
// program's paths: valgrind turns it into a failure of this test.
TEST_F(GespeeldSpel, everyWindowAndCommandOnce) {
    NieuwSpelMet({"BLAB", "BBAA", "AAAA"});
    for (const char* gok : {"ABCD", "EFGH", "IJKL", "AABB", "BBAA", "BLAB", "BLAB"}) {
        Beoordeel(gok);
    }
    EXPECT_EQ(Zelvar->Code(1)->Text(), "B");

    Klik(Zelvar->Button3);  // BBAA: a challenge, then the win
    Beoordeel("AABB");
    Beoordeel("BBAA");

    // AAAA: every input command, twelve rows and one refused turn.
    Klik(Zelvar->Button3);
    for (forms::TButton* knop :
         {Zelvar->Vast1, Zelvar->Vast2, Zelvar->Vast2, Zelvar->vast3, Zelvar->vast3, Zelvar->vast3, Zelvar->Button5,
          Zelvar->Button6, Zelvar->Button11, Zelvar->Button12, Zelvar->Button7, Zelvar->Button8, Zelvar->Button9,
          Zelvar->Button10, Zelvar->vast4}) {
        Klik(knop);
    }
    for (forms::TButton* knop : {Zelvar->AbcdKnop, Zelvar->EfghKnop, Zelvar->IjklKnop, Zelvar->RandomKnop}) {
        for (int i = 0; i < 3; ++i) {
            Klik(knop);
            Klik(Zelvar->Button2);
        }
    }
    Klik(Zelvar->Button2);
    EXPECT_EQ(Zelvar->Spel().RijNr(), 13);
    QTest::mouseClick(WidgetOf(*Zelvar->Image1), Qt::LeftButton);
    Toets(*Zelvar, Qt::Key_Tab);
    Toets(*Zelvar, Qt::Key_Tab, Qt::ShiftModifier);

    // The information window: type into the help text, press the logo, leave by Enter.
    Application().OnModal = [&](forms::TForm& form) {
        geopend.push_back(form.Name());
        Toets(form, Qt::Key_Tab);
        QTest::keyClicks(WidgetOf(form)->focusWidget(), "Hallo");
        Toets(form, Qt::Key_Return);
        QTest::mouseClick(WidgetOf(*DlgBox1->Image1), Qt::LeftButton);
        Toets(form, Qt::Key_Escape);
        Klik(DlgBox1->OKBtn);
    };
    Klik(Zelvar->Button4);
    EXPECT_EQ(DlgBox1->Memo1->Text().rfind("Hallo\n", 0), 0u);

    // The notepad: each kind of control, "Herstel", and closing it.
    Klik(Zelvar->Button13);
    for (int r = 1; r <= 12; ++r) {
        Klik(StreepDlg->L(r));
        Klik(StreepDlg->W(r));
        Klik(StreepDlg->ZK(r));
        Klik(StreepDlg->Z(r));
        Klik(StreepDlg->WK(r));
    }
    Klik(StreepDlg->Button1);
    Klik(StreepDlg->OKBtn);
    Klik(Zelvar->Button13);
    StreepDlg->Close();

    EXPECT_EQ(geopend, (std::vector<std::string>{"GoedDlg", "GoedDlg", "UitdagingDlg", "GoedDlg", "DlgBox1"}));
    Klik(Zelvar->Button1);
    EXPECT_TRUE(Application().Terminated());
}

}  // namespace
