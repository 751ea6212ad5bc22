// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Modal windows hold the input: while the challenge, "Goed!" or "Informatie..." is open, clicks
// and keys that the window system gives the main window change nothing.
#include "tests/support/Vensters.h"

#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace venstertest;

namespace {

// A left click at the middle of `control`, given to its window's QWindow as the window system
// gives it: that is where Qt holds back input from a window behind a modal one, which a click
// sent to the widget itself would go round.
void KlikVanBuiten(const forms::TControl* control) {
    QWidget* w = control->Widget();
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(w->window(), w->rect().center()));
}

// `key` given to the QWindow of `control`'s window while `control` holds that window's focus.
void ToetsVanBuiten(const forms::TControl* control, Qt::Key key) {
    control->Widget()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control->Widget()->window()->windowHandle(), key);
}

struct Invoer {
    const char* naam;
    std::function<void()> geef;
};

// What the player can see of the program: the record behind it, the main window's texts and
// the windows on screen.
struct Toestand {
    quorvant::test::Opname spel;
    std::vector<std::string> bord;
    std::vector<std::string> zichtbaar;
};

class ModaalTest : public VenstersTest {
protected:
    // Input to the main window that changes the game when it arrives.
    std::vector<Invoer> InvoerVoorHoofdvenster() const {
        return {
            {"click on Geef een beoordeling", [this] { KlikVanBuiten(Zelvar->Button2); }},
            {"click on Nieuw", [this] { KlikVanBuiten(Zelvar->Button3); }},
            {"click on the first letter's up button", [this] { KlikVanBuiten(Zelvar->Button5); }},
            {"Return on Geef een beoordeling", [this] { ToetsVanBuiten(Zelvar->Button2, Qt::Key_Return); }},
            {"Space on the first letter's up button", [this] { ToetsVanBuiten(Zelvar->Button5, Qt::Key_Space); }},
        };
    }

    Toestand Neem() const {
        Toestand t{quorvant::test::NeemOp(Zelvar->Spel()), BordTeksten(*Zelvar), {}};
        for (const auto& form : Application().Forms()) {
            if (form->Visible()) {
                t.zichtbaar.push_back(form->Name());
            }
        }
        return t;
    }
};

// Guards the modality of all three modal windows: input reaching the main window while one is
// open would score a row, start a game, step a letter, or open a second message in the first.
TEST_F(ModaalTest, theMainWindowTakesNoClickAndNoKeyWhileAModalWindowIsOpen) {
    struct Opening {
        const char* venster;
        std::function<void()> open;
    };
    // BBAA is the one code left after AABB 0/4: the challenge opens.
    const Opening openingen[] = {
        {"UitdagingDlg", [this] { Beoordeel("AABB"); }},
        {"GoedDlg", [this] { Beoordeel("BBAA"); }},
        {"DlgBox1", [this] { Klik(Zelvar->Button4); }},
    };
    const auto beantwoord = Application().OnModal;
    for (const Opening& o : openingen) {
        for (const Invoer& invoer : InvoerVoorHoofdvenster()) {
            SCOPED_TRACE(std::string(o.venster) + ", " + invoer.naam);
            NieuwSpelMet({"BBAA", "CCCC", "DDDD"});
            geopend.clear();
            int diepte = 0;
            bool terug = false;
            Toestand voor;
            Toestand na;
            // A message opened inside the first takes over its loop, so the first could never
            // close: end the run with the failure instead of hanging.
            QTimer wacht;
            wacht.setSingleShot(true);
            QObject::connect(&wacht, &QTimer::timeout, [&] {
                if (!terug) {
                    ADD_FAILURE() << o.venster << " can no longer be closed after " << invoer.naam;
                    std::fflush(stdout);
                    std::_Exit(1);
                }
            });
            Application().OnModal = [&](forms::TForm& form) {
                if (++diepte == 1) {
                    voor = Neem();
                    invoer.geef();
                    na = Neem();
                    wacht.start(5000);
                }
                beantwoord(form);
                --diepte;
            };
            o.open();
            terug = true;
            wacht.stop();
            EXPECT_EQ(geopend, std::vector<std::string>{o.venster});
            EXPECT_TRUE(na.spel == voor.spel) << "the game record changed";
            EXPECT_EQ(na.bord, voor.bord);
            EXPECT_EQ(na.zichtbaar, voor.zichtbaar);
        }
    }
}

// Guards the test above against passing for want of delivery: the same clicks and keys reach
// the main window and change the game when no modal window is open.
TEST_F(ModaalTest, theSameClicksAndKeysChangeTheGameWithoutAModalWindow) {
    for (const Invoer& invoer : InvoerVoorHoofdvenster()) {
        NieuwSpelMet({"ABCD", "EFGH"});
        Beoordeel("AAAA");
        geopend.clear();
        const Toestand voor = Neem();
        invoer.geef();
        const Toestand na = Neem();
        EXPECT_FALSE(na.spel == voor.spel) << invoer.naam;
        EXPECT_NE(na.bord, voor.bord) << invoer.naam;
        EXPECT_TRUE(geopend.empty()) << invoer.naam;
    }
}

}  // namespace
