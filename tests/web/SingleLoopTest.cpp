// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// In a page no loop starts while a modal window waits: a modal window asked for there is refused
// and reported, the help text's scroll bars open no menu, and a press in its selection drags
// nothing. Each from a player's click as the browser hands it over; any loop started there
// would hang the page, and the runner would report the page as no longer answering.
#include "tests/support/Vensters.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QWindow>

#include <functional>
#include <string>

#include "forms/Memo.h"
#include "tests/support/Speler.h"

using namespace venstertest;

namespace {

// A mouse button at `at` of `widget`, given to its window's QWindow as the browser's events reach
// Qt: only there does a right press become a context menu.
void KnopOp(QWidget* widget, QPoint at, Qt::MouseButton knop) {
    QTest::mouseClick(widget->window()->windowHandle(), knop, Qt::NoModifier, widget->mapTo(widget->window(), at));
}

class SingleLoopTest : public VenstersTest {
protected:
    QPlainTextEdit* HelpTekst() const { return qobject_cast<QPlainTextEdit*>(WidgetOf(*DlgBox1->Memo1)); }

    // Runs `binnen` while "Informatie..." is open, then closes it with its "Sluiten".
    void InInformatie(const std::function<void()>& binnen) {
        Application().OnModal = [&](forms::TForm&) {
            binnen();
            AlsSpeler([this] { Klik(DlgBox1->OKBtn); });
        };
        Klik(Zelvar->Button4);
        EXPECT_FALSE(WidgetOf(*DlgBox1)->isVisible());
    }
};

// Guards the one level of suspension: a modal window opened from a click inside another would
// run its loop where none can run. It is refused with the platform's report, and both the
// window that waits and the game go on.
TEST_F(SingleLoopTest, aModalWindowAskedForWhileAnotherWaitsIsRefusedAndReported) {
    GezienBericht gezien;
    bool nogOpen = false;
    InInformatie([&] {
        DlgBox1->OKBtn->OnClick = [this] { GoedDlg->ShowModal(); };
        SluitVolgendBericht(gezien);
        AlsSpeler([this] { Klik(DlgBox1->OKBtn); });
        WachtTotBeantwoord(gezien);
        nogOpen = DlgBox1->Modal() && WidgetOf(*DlgBox1)->isVisible();
        DlgBox1->OKBtn->OnClick = nullptr;
    });
    EXPECT_TRUE(gezien.getoond);
    EXPECT_EQ(gezien.titel, "Quorvant");
    EXPECT_EQ(gezien.tekst, "GoedDlg cannot open while another modal window waits for its answer");
    EXPECT_TRUE(nogOpen) << "the refusal closed \"Informatie...\"";
    EXPECT_FALSE(GoedDlg->Visible());
    EXPECT_EQ(geopend, std::vector<std::string>{}) << "a second modal window ran";
    NieuwSpelMet({"ABCD"});
    Beoordeel("AABB");
    EXPECT_EQ(Zelvar->bz(1)->Caption(), "1");
}

// Guards the help text's roads into a loop of Qt's own (a menu's exec(), a drag's): the scroll
// bar's menu and a drag of the selected text would hang the page. The text's own edit menu pops
// up without a loop and stays.
TEST_F(SingleLoopTest, theHelpTextStartsNoLoopFromAClickInInformatie) {
    const std::string tekst = DlgBox1->Memo1->Text();
    const struct {
        const char* wat;
        std::function<void(QPlainTextEdit&)> doe;
        bool menu;  // whether a menu pops up
    } gevallen[] = {
        {"right click on the scroll bar",
         [](QPlainTextEdit& memo) {
             KnopOp(memo.verticalScrollBar(), memo.verticalScrollBar()->rect().center(), Qt::RightButton);
         },
         false},
        {"right click on the text", [](QPlainTextEdit& memo) { KnopOp(memo.viewport(), {40, 8}, Qt::RightButton); },
         true},
        {"press inside the selected first word and move away",
         [](QPlainTextEdit& memo) {
             QTextCursor woord(memo.document());
             woord.setPosition(8, QTextCursor::KeepAnchor);
             memo.setTextCursor(woord);
             QTextCursor midden(memo.document());
             midden.setPosition(4);
             const QPoint in = memo.cursorRect(midden).center();
             QWindow* venster = memo.window()->windowHandle();
             const QPoint van = memo.viewport()->mapTo(memo.window(), in);
             QTest::mousePress(venster, Qt::LeftButton, Qt::NoModifier, van);
             for (int stap = 1; stap <= 4; ++stap) {
                 QTest::mouseMove(venster, van + QPoint(0, 12 * stap));
             }
             QTest::mouseRelease(venster, Qt::LeftButton, Qt::NoModifier, van + QPoint(0, 48));
             // A new selection from the press, not the first word carried down.
             EXPECT_EQ(memo.textCursor().selectionStart(), 4);
             EXPECT_GT(memo.textCursor().selectionEnd(), 8);
         },
         false},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        bool menu = false;
        bool nogOpen = false;
        InInformatie([&] {
            AlsSpeler([&] { geval.doe(*HelpTekst()); });
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menu = popup != nullptr && popup->isVisible();
            if (popup != nullptr) {
                AlsSpeler([popup] { QTest::keyClick(popup, Qt::Key_Escape); });
            }
            nogOpen = DlgBox1->Modal() && WidgetOf(*DlgBox1)->isVisible();
        });
        EXPECT_EQ(menu, geval.menu);
        EXPECT_TRUE(nogOpen);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(DlgBox1->Memo1->Text(), tekst) << "the help text changed";
    }
}

}  // namespace
