// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The game record: whole games row by row, the flags of a turn, new games and refused turns.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "SpelHulp.h"
#include "Spel.h"

namespace quorvant {
namespace {

using test::NeemOp;
using test::SpelMet;

// One turn as the window sees it.
struct Beurt {
    const char* gok;
    std::int32_t zwart;
    std::int32_t wit;
    std::int32_t aantal;
    bool uitdaging = false;
    bool gevonden = false;
    bool einde = false;
};

struct Partij {
    const char* geheim;
    std::vector<Beurt> beurten;
};

std::ostream& operator<<(std::ostream& os, const Partij& partij) { return os << partij.geheim; }

// Plays the turns from a new game and checks every outcome and what the record keeps.
void Speel(Spel& spel, const std::vector<Beurt>& beurten) {
    for (const Beurt& beurt : beurten) {
        const int r = spel.RijNr;
        SCOPED_TRACE(testing::Message() << "rij " << r << " " << beurt.gok);
        spel.Invoer = Code(beurt.gok);
        const std::optional<BeurtUitslag> uitslag = spel.BeoordeelRij();
        ASSERT_TRUE(uitslag.has_value());
        EXPECT_EQ(uitslag->Rij, r);
        EXPECT_EQ(uitslag->Score, (Beoordeling{beurt.zwart, beurt.wit}));
        EXPECT_EQ(uitslag->Aantal, beurt.aantal);
        EXPECT_EQ(uitslag->Uitdaging, beurt.uitdaging);
        EXPECT_EQ(uitslag->Gevonden, beurt.gevonden);
        EXPECT_EQ(uitslag->Einde, beurt.einde);
        // The row is kept, the input row keeps the guess, and the next turn fills the next row.
        EXPECT_EQ(spel.RijLettersVan(r), Code(beurt.gok));
        EXPECT_EQ(spel.RijZwartVan(r), beurt.zwart);
        EXPECT_EQ(spel.RijWitVan(r), beurt.wit);
        EXPECT_EQ(spel.Invoer, Code(beurt.gok));
        EXPECT_EQ(spel.RijNr, r + 1);
    }
}

class HeleSpellen : public testing::TestWithParam<Partij> {};

// Catches any slip between scoring, storing, counting and the flags over real games.
TEST_P(HeleSpellen, ScoreCountAndFlagsOfEveryRow) {
    Spel spel = SpelMet({Code(GetParam().geheim)});
    EXPECT_EQ(spel.RijNr, 1);
    EXPECT_EQ(spel.Invoer, Code("ABCD"));
    EXPECT_EQ(spel.GeheimeCode, Code(GetParam().geheim));
    Speel(spel, GetParam().beurten);
}

INSTANTIATE_TEST_SUITE_P(
    Spel, HeleSpellen,
    testing::Values(Partij{"BLAB",
                           {{"ABCD", 0, 2, 3192},
                            {"EFGH", 0, 0, 936},
                            {"IJKL", 0, 1, 264},
                            {"AABB", 1, 2, 12},
                            {"BBAA", 2, 1, 12},
                            {"BLAB", 4, 0, 1, false, true}}},
                    Partij{"BBAA", {{"AABB", 0, 4, 1, true}, {"BBAA", 4, 0, 1, false, true}}},
                    Partij{"CCCC",
                           {{"ABCD", 1, 0, 2916},
                            {"CCCC", 4, 0, 1, false, true},
                            {"CCCD", 3, 0, 1, true}}}),
    [](const auto& info) { return std::string(info.param.geheim); });

// Catches a win that ends the game: play goes on against the same code, a wrong guess
// then counts 1 and challenges, a right one is found again.
TEST(BeoordeelRij, PlayGoesOnAfterAWinBelowRowTwelve) {
    Spel spel = SpelMet({Code("BBAA")});
    Speel(spel, {{"BBAA", 4, 0, 1, false, true},
                 {"AABB", 0, 4, 1, true},
                 {"ABAB", 2, 2, 1, true},
                 {"BBAA", 4, 0, 1, false, true}});
}

// Catches the row limit taken from the wrong moment: a count of 1 after a wrong guess
// challenges in row 11 but not in row 12, the last row, which ends the game.
TEST(BeoordeelRij, ChallengesOnlyWhileARowIsLeft) {
    std::vector<Beurt> tienRijen(10, Beurt{"CCCC", 0, 0, 14641});
    Spel rij11 = SpelMet({Code("BBAA")});
    Speel(rij11, tienRijen);
    Speel(rij11, {{"AABB", 0, 4, 1, true}});

    Spel rij12 = SpelMet({Code("BBAA")});
    Speel(rij12, tienRijen);
    Speel(rij12, {{"EEEE", 0, 0, 10000}, {"AABB", 0, 4, 1, false, false, true}});
}

// Catches Einde or Gevonden lost on the last row.
TEST(BeoordeelRij, RightGuessInRowTwelveIsFoundAndEnds) {
    Spel spel = SpelMet({Code("BBAA")});
    Speel(spel, std::vector<Beurt>(11, Beurt{"CCCC", 0, 0, 14641}));
    Speel(spel, {{"BBAA", 4, 0, 1, false, true, true}});
}

// Catches a second identical row that changes the count or its score.
TEST(BeoordeelRij, SameGuessTwiceLeavesTheCountUnchanged) {
    Spel spel = SpelMet({Code("BLAB")});
    Speel(spel, {{"ABCD", 0, 2, 3192}, {"ABCD", 0, 2, 3192}, {"AABB", 1, 2, 33}, {"AABB", 1, 2, 33}});
}

// Catches a refused turn that still writes: before the first game and after the twelfth
// row the whole record stays as it was.
TEST(BeoordeelRij, RefusedBeforeTheFirstGameAndAfterRowTwelve) {
    Spel nietBegonnen;
    const test::Opname voor = NeemOp(nietBegonnen);
    EXPECT_FALSE(nietBegonnen.BeoordeelRij().has_value());
    EXPECT_EQ(NeemOp(nietBegonnen), voor);

    Spel spel = SpelMet({Code("BLAB")});
    Speel(spel, std::vector<Beurt>(11, Beurt{"ABCD", 0, 2, 3192}));
    Speel(spel, {{"ABCD", 0, 2, 3192, false, false, true}});
    spel.Invoer = Code("BLAB");
    const test::Opname klaar = NeemOp(spel);
    EXPECT_FALSE(spel.BeoordeelRij().has_value());
    EXPECT_EQ(NeemOp(spel), klaar);
}

// Catches a new game that keeps the old row number, hidden code or input, or lets the
// earlier game's rows into the count.
TEST(Opnieuw, StartsOverInRowOneWithAFreshCode) {
    Spel spel = SpelMet({Code("BLAB"), Code("BBAA"), Code("CCCC")});
    Speel(spel, {{"ABCD", 0, 2, 3192}, {"EFGH", 0, 0, 936}, {"IJKL", 0, 1, 264}});

    spel.Opnieuw();
    EXPECT_EQ(spel.RijNr, 1);
    EXPECT_EQ(spel.GeheimeCode, Code("BBAA"));
    EXPECT_EQ(spel.Invoer, Code("ABCD"));
    Speel(spel, {{"ABCD", 1, 1, 2052}, {"AABB", 0, 4, 1, true}});

    // Also from a finished game.
    Speel(spel, std::vector<Beurt>(9, Beurt{"BBAA", 4, 0, 1, false, true}));
    Speel(spel, {{"BBAA", 4, 0, 1, false, true, true}});
    spel.Opnieuw();
    EXPECT_EQ(spel.GeheimeCode, Code("CCCC"));
    Speel(spel, {{"ABCD", 1, 0, 2916}});
}

}  // namespace
}  // namespace quorvant
