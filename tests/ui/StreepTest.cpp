// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The elimination notepad: the row transitions, whole-box label clicks, first showing, keys and
// a state that only "Herstel" resets.
#include "tests/support/Vensters.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <random>

#include "tests/support/Controles.h"
#include "forms/Label.h"

using namespace venstertest;

namespace {

// The five things a player can click in a row.
enum class Actie { KlikL, KlikZ, KlikW, InKnop, UitKnop };

const char* Naam(Actie actie) {
    switch (actie) {
        case Actie::KlikL: return "click on L";
        case Actie::KlikZ: return "click on Z";
        case Actie::KlikW: return "click on W";
        case Actie::InKnop: return "In button";
        case Actie::UitKnop: return "Uit button";
    }
    return "?";
}

// Placements: 'M' middle, 'I' In, 'U' Uit. Each action from each placement, as the rules give it.
struct Overgang {
    char van;
    Actie actie;
    char naar;
};
constexpr Overgang Overgangen[] = {
    {'M', Actie::KlikL, 'U'}, {'M', Actie::KlikZ, 'M'}, {'M', Actie::KlikW, 'M'},
    {'M', Actie::InKnop, 'I'}, {'M', Actie::UitKnop, 'U'},
    {'I', Actie::KlikL, 'U'}, {'I', Actie::KlikZ, 'M'}, {'I', Actie::KlikW, 'M'},
    {'I', Actie::InKnop, 'M'}, {'I', Actie::UitKnop, 'M'},
    {'U', Actie::KlikL, 'U'}, {'U', Actie::KlikZ, 'M'}, {'U', Actie::KlikW, 'M'},
    {'U', Actie::InKnop, 'M'}, {'U', Actie::UitKnop, 'M'},
};

char Na(char van, Actie actie) {
    for (const Overgang& o : Overgangen) {
        if (o.van == van && o.actie == actie) {
            return o.naar;
        }
    }
    return '?';
}

class StreepTest : public VenstersTest {
protected:
    void SetUp() override {
        VenstersTest::SetUp();
        Klik(Zelvar->Button13);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*StreepDlg)));
    }

    // The control a player clicks for `actie` in row `rij`.
    forms::TControl* Doel(Actie actie, int rij) const {
        switch (actie) {
            case Actie::KlikL: return StreepDlg->L(rij);
            case Actie::KlikZ: return StreepDlg->Z(rij);
            case Actie::KlikW: return StreepDlg->W(rij);
            case Actie::InKnop: return StreepDlg->ZK(rij);
            case Actie::UitKnop: return StreepDlg->WK(rij);
        }
        return nullptr;
    }

    // The row's placement as its labels show it; '?' unless exactly one label shows the row's
    // letter and the other two hold a blank " ".
    char PlaatsVan(int rij) const {
        const std::string x(1, static_cast<char>('A' + rij - 1));
        const std::string z = StreepDlg->Z(rij)->Caption();
        const std::string l = StreepDlg->L(rij)->Caption();
        const std::string w = StreepDlg->W(rij)->Caption();
        if (z == " " && l == x && w == " ") {
            return 'M';
        }
        if (z == x && l == " " && w == " ") {
            return 'I';
        }
        if (z == " " && l == " " && w == x) {
            return 'U';
        }
        return '?';
    }

    std::string Plaatsen() const {
        std::string plaatsen;
        for (int r = 1; r <= 12; ++r) {
            plaatsen += PlaatsVan(r);
        }
        return plaatsen;
    }

    // A left click at `lokaal` in the control, delivered to whatever widget the window has there,
    // so a click that another control would catch does not count.
    void KlikOp(const forms::TControl* control, QPoint lokaal) const {
        QWidget* venster = WidgetOf(*StreepDlg);
        const QPoint punt = WidgetOf(*control)->mapTo(venster, lokaal);
        QWidget* onder = venster->childAt(punt);
        ASSERT_EQ(onder, WidgetOf(*control)) << control->Name() << " at " << lokaal.x() << "," << lokaal.y();
        QTest::mouseClick(onder, Qt::LeftButton, Qt::NoModifier, onder->mapFrom(venster, punt));
    }

    // "Herstel", then every row to the placement given for it ('M', 'I' or 'U'), by clicks.
    void ZetPlaatsen(const std::string& plaatsen) {
        Klik(StreepDlg->Button1);
        for (int r = 1; r <= 12; ++r) {
            const char p = plaatsen[static_cast<std::size_t>(r - 1)];
            if (p == 'I') {
                Klik(StreepDlg->ZK(r));
            } else if (p == 'U') {
                Klik(StreepDlg->WK(r));
            }
        }
        ASSERT_EQ(Plaatsen(), plaatsen);
    }
};

// Guards the rules themselves and each row's wiring: a handler on the wrong row, the In and
// Uit buttons swapped, a button that crosses sides instead of returning to the middle.
TEST_F(StreepTest, eachActionFromEachPlacementGivesTheRulesPlacementInItsOwnRowOnly) {
    for (int r = 1; r <= 12; ++r) {
        for (const Overgang& o : Overgangen) {
            std::string voor(12, 'M');
            voor[static_cast<std::size_t>(r - 1)] = o.van;
            ZetPlaatsen(voor);
            Klik(Doel(o.actie, r));
            std::string na = voor;
            na[static_cast<std::size_t>(r - 1)] = o.naar;
            EXPECT_EQ(Plaatsen(), na) << "row " << r << " from " << o.van << ", " << Naam(o.actie);
        }
    }
}

// Guards state that depends on history: after any sequence each row shows its letter in
// exactly one place, the one the rules predict.
TEST_F(StreepTest, aLongRandomSequenceOfClicksFollowsTheRulesInEveryRow) {
    std::mt19937 toeval(20050501);
    std::uniform_int_distribution<int> rijKeus(1, 12);
    std::uniform_int_distribution<int> actieKeus(0, 4);
    std::uniform_int_distribution<int> herstelKeus(0, 99);
    std::string verwacht(12, 'M');
    for (int stap = 0; stap < 3000; ++stap) {
        if (herstelKeus(toeval) == 0) {
            Klik(StreepDlg->Button1);
            verwacht.assign(12, 'M');
        } else {
            const int r = rijKeus(toeval);
            const auto actie = static_cast<Actie>(actieKeus(toeval));
            Klik(Doel(actie, r));
            char& p = verwacht[static_cast<std::size_t>(r - 1)];
            p = Na(p, actie);
        }
        ASSERT_EQ(Plaatsen(), verwacht) << "after step " << stap;
    }
}

// Guards the clickable box: the whole 17 x 25 of a label reacts, also where it shows a blank,
// and no neighbour covers its corners.
TEST_F(StreepTest, aClickAnywhereInABlankLabelsBoxActs) {
    struct Geval {
        char van;
        Actie actie;
    };
    const Geval gevallen[] = {
        {'I', Actie::KlikL}, {'I', Actie::KlikW}, {'U', Actie::KlikZ}, {'U', Actie::KlikL},
    };
    const QPoint hoeken[] = {{0, 0}, {16, 0}, {0, 24}, {16, 24}};
    for (int r = 1; r <= 12; ++r) {
        for (const Geval& g : gevallen) {
            for (const QPoint& hoek : hoeken) {
                std::string voor(12, 'M');
                voor[static_cast<std::size_t>(r - 1)] = g.van;
                ZetPlaatsen(voor);
                const forms::TControl* label = Doel(g.actie, r);
                ASSERT_EQ(WidgetOf(*label)->size(), QSize(17, 25)) << label->Name();
                KlikOp(label, hoek);
                EXPECT_EQ(PlaatsVan(r), Na(g.van, g.actie))
                    << label->Name() << " at " << hoek.x() << "," << hoek.y();
            }
        }
    }
}

// Guards the first showing: its designed place, every letter in the middle, the focus on
// "Sluiten" so Enter closes, Escape closing nothing, and no modal loop.
TEST_F(StreepTest, firstShowingHasAllLettersInTheMiddleAndEnterClosesEscapeDoesNot) {
    EXPECT_TRUE(StreepDlg->Visible());
    EXPECT_FALSE(StreepDlg->Modal());
    EXPECT_TRUE(geopend.empty());
    // Designed at 731, 102; the offscreen platform's screen is 800 wide, so the window is moved in
    // just far enough to end at its right edge. On Windows pos() counts Qt's own frame margins,
    // which Qt 6.4 has too small for this frame (forms/platform/Win32.cpp), so there the whole
    // window's place is read from the system, from outside (windows.on_screen_at_every_scale).
#ifndef Q_OS_WIN
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(WidgetOf(*StreepDlg)->pos(), QPoint(std::min(731, scherm.right() + 1 - 168), 102));
#endif
    const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(StreepDlg->L(r)->Caption(), letters[r - 1]);
        EXPECT_EQ(StreepDlg->Z(r)->Caption(), " ");
        EXPECT_EQ(StreepDlg->W(r)->Caption(), " ");
    }
    EXPECT_EQ(FocusNaam(*StreepDlg), "OKBtn");
    Toets(*StreepDlg, Qt::Key_Escape);
    EXPECT_TRUE(StreepDlg->Visible());
    Toets(*StreepDlg, Qt::Key_Return);
    EXPECT_FALSE(StreepDlg->Visible());
    EXPECT_TRUE(Zelvar->Visible());
}

// Guards the Tab order of the table, with the In buttons out of row order and no label in it.
TEST_F(StreepTest, tabOrderRunsFromSluitenThroughTheInAndUitButtons) {
    std::vector<std::string> verwacht = {"OKBtn", "Button1", "zk1"};
    for (int r : {5, 6, 7, 8, 9, 10, 11, 12, 2, 3, 4}) {
        verwacht.push_back("ZK" + std::to_string(r));
    }
    for (int r = 1; r <= 12; ++r) {
        verwacht.push_back("WK" + std::to_string(r));
    }
    EXPECT_EQ(TabRonde(*StreepDlg, verwacht.size()), verwacht);
    EXPECT_EQ(FocusNaam(*StreepDlg), "OKBtn") << "the order wraps round";
}

// Guards the layout where a row differs from the grid (L1 one pixel left, buttons one pixel
// higher), the names of the In buttons, and the colours of the three columns.
TEST_F(StreepTest, rowsStandWhereTheLayoutPutsThemInTheirColours) {
    VerwachtPlekken(*StreepDlg, {{"Z1", 16, 55, 17, 25},      {"zk1", 50, 54, 17, 25},     {"L1", 76, 55, 17, 25},
                                 {"WK1", 102, 54, 17, 25},    {"W1", 136, 55, 17, 25},     {"L2", 77, 87, 17, 25},
                                 {"ZK2", 50, 86, 17, 25},     {"Z12", 16, 407, 17, 25},    {"ZK12", 50, 406, 17, 25},
                                 {"L12", 77, 407, 17, 25},    {"WK12", 102, 406, 17, 25},  {"W12", 136, 407, 17, 25},
                                 {"Button1", 8, 472, 153, 25}, {"OKBtn", 8, 504, 153, 25}});
    EXPECT_EQ(StreepDlg->FindComponent("zk1"), StreepDlg->ZK(1));
    EXPECT_EQ(StreepDlg->FindComponent("ZK7"), StreepDlg->ZK(7));
    EXPECT_EQ(StreepDlg->Label1->Caption(), "In                 Uit");
    EXPECT_EQ(StreepDlg->Button1->Caption(), "Herstel");
    EXPECT_EQ(StreepDlg->OKBtn->Caption(), "Sluiten");
    EXPECT_TRUE(StreepDlg->OKBtn->Default());
    EXPECT_EQ(StreepDlg->OKBtn->ModalResult(), forms::mrOk);
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(StreepDlg->Z(r)->FontColor(), forms::clRed) << r;
        EXPECT_EQ(StreepDlg->L(r)->FontColor(), forms::clWindowText) << r;
        EXPECT_EQ(StreepDlg->W(r)->FontColor(), forms::clGray) << r;
        EXPECT_EQ(StreepDlg->ZK(r)->Caption(), "") << r;
        EXPECT_EQ(StreepDlg->WK(r)->Caption(), "") << r;
    }
}

// Guards "Herstel": every row back in the middle at once, and the window stays open.
TEST_F(StreepTest, herstelPutsEveryRowBackInTheMiddle) {
    ZetPlaatsen("IUIUMMIIUUIU");
    Klik(StreepDlg->Button1);
    EXPECT_EQ(Plaatsen(), std::string(12, 'M'));
    EXPECT_TRUE(StreepDlg->Visible());
}

// Guards that nothing but "Herstel" resets the notepad: not closing it by "Sluiten" or the
// close box, not "Elimineer" again, not a new game, a turn or the end of a game.
TEST_F(StreepTest, placementsSurviveClosingReopeningAndNewGames) {
    const std::string stand = "IUMIUMMUIIMU";
    ZetPlaatsen(stand);
    WidgetOf(*StreepDlg)->move(500, 200);

    Klik(StreepDlg->OKBtn);
    EXPECT_FALSE(StreepDlg->Visible());
    Klik(Zelvar->Button3);
    Klik(Zelvar->Button13);
    EXPECT_TRUE(StreepDlg->Visible());
    EXPECT_EQ(Plaatsen(), stand) << "after Sluiten, Nieuw, Elimineer";
    EXPECT_EQ(WidgetOf(*StreepDlg)->pos(), QPoint(500, 200)) << "reopens where it was left";

    Klik(Zelvar->Button13);
    EXPECT_TRUE(StreepDlg->Visible());
    EXPECT_EQ(Plaatsen(), stand) << "after Elimineer while open";
    EXPECT_EQ(Application().Forms().size(), 5u) << "no second window";

    // The main window stays usable while the notepad is open.
    NieuwSpelMet({"ABCD"});
    Beoordeel("EFGH");
    EXPECT_EQ(Zelvar->p(1, 1)->Text(), "E");
    Beoordeel("ABCD");
    EXPECT_EQ(geopend, std::vector<std::string>{"GoedDlg"});
    EXPECT_TRUE(StreepDlg->Visible());
    EXPECT_EQ(Plaatsen(), stand) << "after a new game, turns and a found code";

    QCloseEvent sluit;
    QApplication::sendEvent(WidgetOf(*StreepDlg), &sluit);
    EXPECT_FALSE(StreepDlg->Visible());
    EXPECT_TRUE(Zelvar->Visible());
    Klik(Zelvar->Button13);
    EXPECT_EQ(Plaatsen(), stand) << "after the close box";
}

}  // namespace
