// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Modal windows hold the input: while the challenge, "Goed!" or "Informatie..." is open, clicks
// and keys that the window system gives the main window or the open notepad change nothing.
#include "tests/support/Vensters.h"

#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Speler.h"

using namespace venstertest;

namespace {

// A left click at the middle of `control`, given to its window's QWindow as the window system
// gives it: that is where Qt holds back input from a window behind a modal one, which a click
// sent to the widget itself would go round.
void KlikVanBuiten(const forms::TControl* control) {
    QWidget* w = WidgetOf(*control);
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(w->window(), w->rect().center()));
}

// A key given to the QWindow of `control`'s window while `control` holds that window's focus.
void ToetsVanBuiten(const forms::TControl* control, const Aanslag& aanslag) {
    WidgetOf(*control)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(WidgetOf(*control)->window()->windowHandle(), aanslag.key, aanslag.modifiers);
}

struct Invoer {
    std::string naam;
    std::function<void()> geef;
    bool sluitKladblok = false;  // it closes the notepad, where the others change its rows
};

// Each window that a modal window must hold, with the input that would change something there.
struct Doelvenster {
    const char* naam;
    bool kladblokOpen;
    std::vector<Invoer> invoer;
};

// What the player can see of the program: the record behind it, the main window's texts, the
// notepad's rows (In, middle and Uit of each letter: " C " in the middle, "  C" in Uit) and the
// windows on screen.
struct Toestand {
    quorvant::test::Opname spel;
    std::vector<std::string> bord;
    std::vector<std::string> kladblok;
    std::vector<std::string> zichtbaar;
};

class ModaalTest : public VenstersTest {
protected:
    // Input to the main window that changes the game when it arrives.
    std::vector<Invoer> InvoerVoorHoofdvenster() const {
        std::vector<Invoer> invoer = {
            {"click on Geef een beoordeling", [this] { KlikVanBuiten(Zelvar->Button2); }},
            {"click on Nieuw", [this] { KlikVanBuiten(Zelvar->Button3); }},
            {"click on the first letter's up button", [this] { KlikVanBuiten(Zelvar->Button5); }},
            {"Space on the first letter's up button", [this] { ToetsVanBuiten(Zelvar->Button5, Spatie); }},
        };
        for (const Aanslag& enter : EnterToetsen) {
            invoer.push_back({std::string(enter.naam) + " on Geef een beoordeling",
                              [this, enter] { ToetsVanBuiten(Zelvar->Button2, enter); }});
        }
        return invoer;
    }

    // Input to the open notepad that moves a letter, resets the rows or closes it when it arrives;
    // Kladblok() has set rows E and F aside, so "Herstel" and the side labels have work to do.
    std::vector<Invoer> InvoerVoorKladblok() const {
        std::vector<Invoer> invoer = {
            {"click on the notepad's middle C", [this] { KlikVanBuiten(StreepDlg->L(3)); }},
            {"click on the notepad's E in Uit", [this] { KlikVanBuiten(StreepDlg->W(5)); }},
            {"click on the notepad's F in In", [this] { KlikVanBuiten(StreepDlg->Z(6)); }},
            {"click on the notepad's In button of G", [this] { KlikVanBuiten(StreepDlg->ZK(7)); }},
            {"click on the notepad's Uit button of H", [this] { KlikVanBuiten(StreepDlg->WK(8)); }},
            {"click on the notepad's Herstel", [this] { KlikVanBuiten(StreepDlg->Button1); }},
        };
        // Enter presses the focused button, and "Sluiten" (the default) only where it has the focus.
        for (const Aanslag& enter : EnterToetsen) {
            const std::string naam = enter.naam;
            invoer.push_back(
                {naam + " on the notepad's Sluiten", [this, enter] { ToetsVanBuiten(StreepDlg->OKBtn, enter); }, true});
            invoer.push_back(
                {naam + " on the notepad's Herstel", [this, enter] { ToetsVanBuiten(StreepDlg->Button1, enter); }});
            invoer.push_back({naam + " on the notepad's Uit button of K",
                              [this, enter] { ToetsVanBuiten(StreepDlg->WK(11), enter); }});
        }
        return invoer;
    }

    // The notepad open, every row in the middle but E in Uit and F in In.
    void Kladblok() const {
        Klik(Zelvar->Button13);
        Klik(StreepDlg->Button1);
        Klik(StreepDlg->L(5));
        Klik(StreepDlg->ZK(6));
    }

    std::vector<Doelvenster> Doelvensters() const {
        return {{"main window", false, InvoerVoorHoofdvenster()}, {"notepad", true, InvoerVoorKladblok()}};
    }

    Toestand Neem() const {
        Toestand t{quorvant::test::NeemOp(Zelvar->Spel()), BordTeksten(*Zelvar), {}, {}};
        for (int rij = 1; rij <= 12; ++rij) {
            t.kladblok.push_back(StreepDlg->Z(rij)->Caption() + StreepDlg->L(rij)->Caption() +
                                 StreepDlg->W(rij)->Caption());
        }
        for (const auto& form : Application().Forms()) {
            if (form->Visible()) {
                t.zichtbaar.push_back(form->Name());
            }
        }
        return t;
    }
};

// Guards the modality of all three modal windows over every other window: input reaching the
// main window while one is open would score a row, start a game, step a letter, or open a
// second message in the first; input reaching the notepad would move a letter or close it (a
// modal window that held only its owner, the main window, would let that through).
TEST_F(ModaalTest, noOtherWindowTakesAClickOrAKeyWhileAModalWindowIsOpen) {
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
        for (const Doelvenster& doel : Doelvensters()) {
            for (const Invoer& invoer : doel.invoer) {
                SCOPED_TRACE(std::string(o.venster) + ", " + invoer.naam);
                NieuwSpelMet({"BBAA", "CCCC", "DDDD"});
                if (doel.kladblokOpen) {
                    Kladblok();
                }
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
                        wacht.start(TermijnMs);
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
                EXPECT_EQ(na.kladblok, voor.kladblok);
                EXPECT_EQ(na.zichtbaar, voor.zichtbaar);
            }
        }
    }
}

// Guards the test above against passing for want of delivery: the same clicks and keys reach
// their window and change the game, or the notepad, when no modal window is open.
TEST_F(ModaalTest, theSameClicksAndKeysTakeEffectWithoutAModalWindow) {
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
    for (const Invoer& invoer : InvoerVoorKladblok()) {
        Kladblok();
        geopend.clear();
        const Toestand voor = Neem();
        invoer.geef();
        const Toestand na = Neem();
        if (invoer.sluitKladblok) {
            EXPECT_NE(na.zichtbaar, voor.zichtbaar) << invoer.naam;
        } else {
            EXPECT_NE(na.kladblok, voor.kladblok) << invoer.naam;
            EXPECT_EQ(na.zichtbaar, voor.zichtbaar) << invoer.naam << " closed the notepad";
        }
        EXPECT_TRUE(na.spel == voor.spel) << invoer.naam;
        EXPECT_TRUE(geopend.empty()) << invoer.naam;
    }
}

}  // namespace
