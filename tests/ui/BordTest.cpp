// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Whole games through the main window: rows, scores, counts, the reveal and the messages.
#include "tests/support/Vensters.h"

#include "forms/Edit.h"
#include "forms/Label.h"

using namespace venstertest;

namespace {

// The main window alone, with stand-ins for the messages: every turn's outcome is on the board
// and in what the main window opened.
class BordTest : public ZelvarTest {
protected:
    // The board's text of the hidden code, or "    " while it is hidden.
    std::string CodeOpBord() const {
        std::string tekst;
        for (int k = 1; k <= 4; ++k) {
            tekst += Zelvar->Code(k)->Text();
        }
        return tekst;
    }
    bool CodeOnthuld() const {
        for (int k = 1; k <= 4; ++k) {
            if (Zelvar->Code(k)->Color() != forms::clWhite || Zelvar->Code(k)->FontColor() != forms::clGreen) {
                return false;
            }
        }
        return true;
    }
    std::string RijOpBord(int r) const {
        std::string tekst;
        for (int k = 1; k <= 4; ++k) {
            tekst += Zelvar->p(r, k)->Text();
        }
        return tekst;
    }
    void ExpectLeegVanaf(int eersteRij) const {
        for (int r = eersteRij; r <= 12; ++r) {
            EXPECT_EQ(RijOpBord(r), "    ") << "row " << r;
            EXPECT_EQ(Zelvar->bw(r)->Caption(), " ") << "row " << r;
            EXPECT_EQ(Zelvar->bz(r)->Caption(), " ") << "row " << r;
        }
    }
    // The reveal happens before "Goed!" opens, so GoedDlg's opening is written down with it.
    void OnthullingBijGoed() {
        bijOpenen = [this](forms::TForm& form) {
            geopend.push_back(form.Name() + (form.Name() == "GoedDlg" && CodeOnthuld() ? "+code" : ""));
        };
    }
};

// Guards the whole road of a turn, row by row, against the counted examples the engine's
// tests play as well.
TEST_F(BordTest, wholeGamesShowScoresCountsAndMessagesRowByRow) {
    OnthullingBijGoed();
    for (const quorvant::test::Partij& partij : quorvant::test::HelePartijen) {
        NieuwSpelMet({partij.geheim});
        int r = 1;
        for (const quorvant::test::Beurt& beurt : partij.beurten) {
            geopend.clear();
            const bool alGevonden = CodeOnthuld();
            Beoordeel(beurt.gok);
            EXPECT_EQ(RijOpBord(r), beurt.gok) << partij.geheim << " row " << r;
            EXPECT_EQ(Zelvar->bw(r)->Caption(), std::to_string(beurt.wit)) << partij.geheim << " row " << r;
            EXPECT_EQ(Zelvar->bz(r)->Caption(), std::to_string(beurt.zwart)) << partij.geheim << " row " << r;
            EXPECT_EQ(Zelvar->Aantal(r + 1)->Text(), std::to_string(beurt.aantal)) << partij.geheim << " row " << r;
            std::vector<std::string> meldingen;
            if (beurt.uitdaging) meldingen.emplace_back("UitdagingDlg");
            if (beurt.gevonden) meldingen.emplace_back("GoedDlg+code");
            EXPECT_EQ(geopend, meldingen) << partij.geheim << " row " << r;
            // Once found the code stays revealed; before, it stays hidden.
            const bool gevonden = alGevonden || beurt.gevonden;
            EXPECT_EQ(CodeOnthuld(), gevonden) << partij.geheim << " row " << r;
            EXPECT_EQ(CodeOpBord(), gevonden ? partij.geheim : "    ");
            ++r;
        }
        ExpectLeegVanaf(r);
        // The input row keeps the last guess with its colours.
        EXPECT_EQ(quorvant::Tekst(Zelvar->Spel().Invoer()), partij.beurten.back().gok);
    }
}

// Guards the twelfth row: its scores show, no count is written, no challenge even with one
// code left, the code is revealed; a thirteenth press changes nothing at all.
TEST_F(BordTest, rowTwelveRevealsTheCodeAndATurnAfterItChangesNothing) {
    OnthullingBijGoed();
    struct Geval {
        const char* geheim;
        std::vector<const char*> gokken;  // twelve guesses
        std::vector<std::string> meldingenRij12;
        const char* aantalNaRij11;
    };
    // BBAA is the only code left after AABB 0/4, so row 12 wrong would challenge below 12.
    const Geval gevallen[] = {
        {"BBAA", {"ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "AABB"},
         {}, "2052"},
        {"KLKL", {"ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "ABCD", "KLKL"},
         {"GoedDlg+code"}, "4096"},
    };
    for (const Geval& g : gevallen) {
        NieuwSpelMet({g.geheim});
        for (int r = 1; r <= 12; ++r) {
            geopend.clear();
            Beoordeel(g.gokken[static_cast<std::size_t>(r - 1)]);
        }
        EXPECT_EQ(geopend, g.meldingenRij12) << g.geheim;
        EXPECT_TRUE(CodeOnthuld()) << g.geheim;
        EXPECT_EQ(CodeOpBord(), g.geheim);
        EXPECT_EQ(RijOpBord(12), g.gokken[11]);
        EXPECT_EQ(Zelvar->Aantal(12)->Text(), g.aantalNaRij11) << "only the count after row 11 is shown";

        const auto record = quorvant::test::NeemOp(Zelvar->Spel());
        const std::vector<std::string> teksten = BordTeksten(*Zelvar);
        geopend.clear();
        Klik(Zelvar->Button2);
        EXPECT_TRUE(geopend.empty());
        EXPECT_TRUE(quorvant::test::NeemOp(Zelvar->Spel()) == record);
        EXPECT_EQ(BordTeksten(*Zelvar), teksten);
        EXPECT_TRUE(WidgetOf(*Zelvar->Button2)->isEnabled());
    }
}

// Guards that a win locks nothing: a later wrong guess counts 1 and challenges.
TEST_F(BordTest, aWrongGuessAfterARightOneCountsOneAndChallenges) {
    OnthullingBijGoed();
    NieuwSpelMet({"DCBA"});
    Beoordeel("DCBA");
    EXPECT_EQ(geopend, std::vector<std::string>{"GoedDlg+code"});
    EXPECT_EQ(Zelvar->Aantal(2)->Text(), "1");
    geopend.clear();
    Beoordeel("ABCD");
    EXPECT_EQ(Zelvar->bw(2)->Caption(), "4");
    EXPECT_EQ(Zelvar->bz(2)->Caption(), "0");
    EXPECT_EQ(Zelvar->Aantal(3)->Text(), "1");
    EXPECT_EQ(geopend, std::vector<std::string>{"UitdagingDlg"});
    EXPECT_TRUE(CodeOnthuld());
}

// Guards "Nieuw", after a finished game and in the middle of one: the whole board is reset.
TEST_F(BordTest, nieuwResetsTheWholeBoardInAnyState) {
    for (int rijen : {12, 5}) {
        NieuwSpelMet({"HHHH", "AAAB"});
        for (int r = 1; r <= rijen; ++r) {
            Beoordeel(r % 2 ? "HGHA" : "ABCD");
        }
        Klik(Zelvar->Vast2);
        Klik(Zelvar->vast4);
        Klik(Zelvar->vast4);
        Klik(Zelvar->Button3);
        ExpectLeegVanaf(1);
        EXPECT_EQ(Zelvar->Aantal(1)->Text(), "20736");
        for (int r = 2; r <= 12; ++r) {
            EXPECT_EQ(Zelvar->Aantal(r)->Text(), " ");
        }
        EXPECT_EQ(CodeOpBord(), "    ");
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Zelvar->Code(k)->Color(), forms::clSilver);
            EXPECT_EQ(Zelvar->Invul(k)->FontColor(), forms::clBlack);
        }
        EXPECT_EQ(quorvant::Tekst(Zelvar->Spel().Invoer()), "ABCD");
        EXPECT_EQ(Zelvar->Invul(1)->Text() + Zelvar->Invul(4)->Text(), "AD");
        // The next turn fills row 1 against the second drawn code.
        Beoordeel("AAAB");
        EXPECT_EQ(Zelvar->bz(1)->Caption(), "4");
    }
}

class BordVenstersTest : public VenstersTest {};

// Guards "Sluiten": it ends the program at once, with every window closed.
TEST_F(BordVenstersTest, sluitenEndsTheProgram) {
    Klik(Zelvar->Button13);
    ASSERT_TRUE(StreepDlg->Visible());
    Klik(Zelvar->Button1);
    EXPECT_TRUE(Application().Terminated());
    EXPECT_FALSE(Zelvar->Visible());
    EXPECT_FALSE(StreepDlg->Visible());
}

}  // namespace
