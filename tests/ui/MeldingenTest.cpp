// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The two result messages: fixed texts, closed by Enter, Space, "Sluiten" and the close box.
#include "tests/support/Vensters.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>

#include "forms/Label.h"

using namespace venstertest;

namespace {

class MeldingenTest : public VenstersTest {
protected:
    // A label is fitted to its text when its window is first shown, as a player first sees it.
    void ToonElkVensterEenKeer() {
        for (const auto& form : Application().Forms()) {
            WidgetOf(*form)->show();
            WidgetOf(*form)->hide();
        }
    }
};

// Guards the messages' fixed texts, with the accents and the leading space.
TEST_F(MeldingenTest, messagesCarryTheirTexts) {
    EXPECT_EQ(GoedDlg->Label1->Caption(), "Goed!");
    EXPECT_EQ(GoedDlg->OKBtn->Caption(), "Sluiten");
    EXPECT_EQ(UitdagingDlg->Label1->Caption(), "Niet goed, maar je bent er nu wel bijna.");
    EXPECT_EQ(UitdagingDlg->Label2->Caption(), "Er is nog maar \xc3\xa9\xc3\xa9n reeks letters");
    EXPECT_EQ(UitdagingDlg->Label3->Caption(), " die past op alle voorgaande beoordelingen.");
    EXPECT_EQ(UitdagingDlg->OKBtn->Caption(), "Sluiten");
    EXPECT_EQ(UitdagingDlg->Label3->Left(), UitdagingDlg->Label2->Left() - 5);
}

// Guards the stand-in fonts: no fixed-size label of any window may cut off its text.
TEST_F(MeldingenTest, everyFixedLabelShowsItsWholeText) {
    ToonElkVensterEenKeer();
    for (const auto& form : Application().Forms()) {
        for (const auto& control : form->Controls()) {
            auto* label = dynamic_cast<forms::TLabel*>(control.get());
            if (label == nullptr) {
                continue;
            }
            QWidget* w = WidgetOf(*label);
            const int breed = w->fontMetrics().horizontalAdvance(QString::fromStdString(label->Caption()));
            EXPECT_LE(breed, w->width()) << form->Name() << "." << label->Name() << " \"" << label->Caption() << "\"";
        }
    }
}

// Guards the narrowing of a text that does not fit: it takes the widest stretch that fits, so a
// label is never narrowed further than its box needs.
TEST_F(MeldingenTest, aNarrowedLabelWouldNotFitOneStretchWider) {
    ToonElkVensterEenKeer();
    int versmald = 0;
    for (const auto& form : Application().Forms()) {
        for (const auto& control : form->Controls()) {
            auto* label = dynamic_cast<forms::TLabel*>(control.get());
            const int rek = label == nullptr ? QFont::AnyStretch : WidgetOf(*label)->font().stretch();
            if (rek == QFont::AnyStretch || rek == QFont::Unstretched) {
                continue;
            }
            ++versmald;
            QFont breder = WidgetOf(*label)->font();
            breder.setStretch(breder.stretch() + 1);
            EXPECT_GT(QFontMetrics(breder).horizontalAdvance(QString::fromStdString(label->Caption())),
                      WidgetOf(*label)->width())
                << form->Name() << "." << label->Name() << " at stretch " << rek;
        }
    }
    EXPECT_GE(versmald, 1) << "the stand-in fonts narrow at least \"Goed!\"";
}

// Guards the keyboard of a modal message: Escape leaves it open, Return, the keypad's Enter and
// Space close it; the close box closes it too, with the cancel result.
TEST_F(MeldingenTest, enterSpaceAndCloseBoxCloseAMessageEscapeDoesNot) {
    struct Geval {
        forms::TForm* venster;
        const char* manier;
        int resultaat;
    };
    const Geval gevallen[] = {
        {GoedDlg, "enter", forms::mrOk},          {GoedDlg, "keypad enter", forms::mrOk},
        {GoedDlg, "space", forms::mrOk},          {GoedDlg, "closebox", forms::mrCancel},
        {UitdagingDlg, "enter", forms::mrOk},     {UitdagingDlg, "keypad enter", forms::mrOk},
        {UitdagingDlg, "space", forms::mrOk},     {UitdagingDlg, "closebox", forms::mrCancel},
    };
    for (const Geval& g : gevallen) {
        bool openNaEscape = false;
        std::string focus;
        Application().OnModal = [&](forms::TForm& form) {
            focus = FocusNaam(form);
            Toets(form, Qt::Key_Escape);
            openNaEscape = form.Visible() && form.Modal();
            const std::string manier = g.manier;
            if (manier == "enter") {
                Toets(form, Qt::Key_Return);
            } else if (manier == "keypad enter") {
                Toets(form, KeypadEnter);
            } else if (manier == "space") {
                Toets(form, Qt::Key_Space);
            } else {
                QCloseEvent sluit;
                QApplication::sendEvent(WidgetOf(form), &sluit);
            }
            // A key that closed nothing would leave the modal loop running: end it with the cancel
            // result, which the checks below report.
            if (form.Visible()) {
                form.Close();
            }
        };
        EXPECT_EQ(g.venster->ShowModal(), g.resultaat) << g.venster->Name() << " " << g.manier;
        EXPECT_TRUE(openNaEscape) << g.venster->Name();
        EXPECT_EQ(focus, "OKBtn");
        EXPECT_FALSE(g.venster->Visible());
    }
}

// Guards placement: centred on the first opening, then where the player left it.
TEST_F(MeldingenTest, aMovedMessageOpensWhereItWasLeft) {
    QPoint eerste;
    QRect venster;  // the whole window, frame included
    Application().OnModal = [&](forms::TForm& form) {
        eerste = WidgetOf(form)->pos();
        venster = WidgetOf(form)->frameGeometry();
        WidgetOf(form)->move(eerste + QPoint(40, 30));
        Klik(form.FindComponent("OKBtn"));
    };
    GoedDlg->ShowModal();
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(venster.center().x() - scherm.center().x()), 2);
    EXPECT_LE(std::abs(venster.center().y() - scherm.center().y()), 2);
    QPoint tweede;
    Application().OnModal = [&](forms::TForm& form) {
        tweede = WidgetOf(form)->pos();
        Klik(form.FindComponent("OKBtn"));
    };
    GoedDlg->ShowModal();
    EXPECT_EQ(tweede, eerste + QPoint(40, 30));
}

}  // namespace
