// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// An error escaping an event handler: reported in the standard critical message box, titled
// with the application title, and the program goes on, also inside a modal window.
#include "tests/support/Vensters.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "forms/Image.h"
#include "forms/Label.h"

using namespace venstertest;

namespace {

// What the message box showed, read before it was closed.
struct GezienBericht {
    bool getoond = false;
    std::string titel;
    std::string tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    bool modaal = false;
};

// Answers the next message box as a player would, with its OK button, once it is open.
void SluitVolgendBericht(GezienBericht& gezien, int pogingen = 200) {
    QTimer::singleShot(10, [&gezien, pogingen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (pogingen > 0) {
                SluitVolgendBericht(gezien, pogingen - 1);
            }
            return;
        }
        gezien = {true, box->windowTitle().toStdString(), box->text().toStdString(), box->icon(), box->isModal()};
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    });
}

class FoutInHandlerTest : public VenstersTest {};

// Guards every road from an event to a handler (a button, a label, a picture) against an
// exception: let through, it ends the program or unwinds Qt's event delivery; a box without
// the message or title tells the player nothing.
TEST_F(FoutInHandlerTest, errorInAnyKindOfHandlerIsShownAndTheGameGoesOn) {
    const struct {
        const char* wat;
        std::function<const forms::TControl*()> maakFout;  // gives the control whose handler throws
        std::string bericht;
    } gevallen[] = {
        {"button click, std::runtime_error",
         [this] {
             Zelvar->Button4->OnClick = [] { throw std::runtime_error("Kan de rij niet lezen"); };
             return Zelvar->Button4;
         },
         "Kan de rij niet lezen"},
        {"notepad label click, std::out_of_range",
         [this] {
             Klik(Zelvar->Button13);
             StreepDlg->L(3)->OnClick = [] { throw std::out_of_range("rij 13"); };
             return StreepDlg->L(3);
         },
         "rij 13"},
        {"logo mouse-down, not a std::exception",
         [this] {
             Zelvar->Image1->OnMouseDown = [](forms::TMouseButton, int, int) { throw 42; };
             return Zelvar->Image1;
         },
         "Unknown error."},
    };
    NieuwSpelMet({"ABCD"});
    int rij = 1;
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const forms::TControl* control = geval.maakFout();
        GezienBericht gezien;
        SluitVolgendBericht(gezien);
        Klik(control);
        EXPECT_TRUE(gezien.getoond);
        EXPECT_EQ(gezien.titel, "Quorvant");
        EXPECT_EQ(gezien.tekst, geval.bericht);
        EXPECT_EQ(gezien.icoon, QMessageBox::Critical);
        EXPECT_TRUE(gezien.modaal);
        EXPECT_TRUE(geopend.empty()) << "a window opened: " << geopend.front();
        // The game still answers clicks: the next row is scored and counted.
        Beoordeel("AABB");
        EXPECT_EQ(Zelvar->bz(rij)->Caption(), "1");
        EXPECT_EQ(Zelvar->bw(rij)->Caption(), "1");
        EXPECT_TRUE(WidgetOf(*Zelvar)->isVisible());
        ++rij;
    }
}

// Guards the nested loop of a modal window: the error is caught where it happens and stops
// the click before its ModalResult, so the window stays open and working; the handler that
// opened it resumes once it closes.
TEST_F(FoutInHandlerTest, errorInsideAModalWindowLeavesItOpenAndWorking) {
    DlgBox1->OKBtn->OnClick = [] { throw std::runtime_error("Sluiten mislukt"); };
    GezienBericht gezien;
    bool nogOpen = false;
    Application().OnModal = [&](forms::TForm& form) {
        geopend.push_back(form.Name());
        SluitVolgendBericht(gezien);
        Klik(DlgBox1->OKBtn);
        nogOpen = form.Modal() && WidgetOf(form)->isVisible();
        DlgBox1->OKBtn->OnClick = nullptr;
        Klik(DlgBox1->OKBtn);
    };
    Klik(Zelvar->Button4);
    EXPECT_EQ(geopend, std::vector<std::string>{"DlgBox1"});
    EXPECT_TRUE(gezien.getoond);
    EXPECT_EQ(gezien.tekst, "Sluiten mislukt");
    EXPECT_TRUE(nogOpen) << "the error closed the information window";
    EXPECT_FALSE(WidgetOf(*DlgBox1)->isVisible());
    // Back in the main window, which takes clicks again.
    NieuwSpelMet({"ABCD"});
    Beoordeel("AABB");
    EXPECT_EQ(Zelvar->bz(1)->Caption(), "1");
}

}  // namespace
