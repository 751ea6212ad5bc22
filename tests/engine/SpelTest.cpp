// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The game record: whole games row by row, the flags of a turn, new games and refused turns.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/SpelHulp.h"
#include "engine/Spel.h"

namespace quorvant {
namespace {

using test::NeemOp;
using test::SpelMet;

using test::Beurt;
using test::Partij;

// Plays the turns from a new game and checks every outcome and what the record keeps.
void Speel(Spel& spel, const std::vector<Beurt>& beurten) {
    for (const Beurt& beurt : beurten) {
        const int r = spel.RijNr();
        SCOPED_TRACE(testing::Message() << "rij " << r << " " << beurt.gok);
        spel.ZetInvoer(Code(beurt.gok));
        const std::optional<BeurtUitslag> uitslag = spel.BeoordeelRij();
        ASSERT_TRUE(uitslag.has_value());
        EXPECT_EQ(uitslag->Rij, r);
        EXPECT_EQ(uitslag->Gok, Code(beurt.gok));
        EXPECT_EQ(uitslag->Score, (Beoordeling{beurt.zwart, beurt.wit}));
        EXPECT_EQ(uitslag->Aantal, beurt.aantal);
        EXPECT_EQ(uitslag->Uitdaging, beurt.uitdaging);
        EXPECT_EQ(uitslag->Gevonden, beurt.gevonden);
        EXPECT_EQ(uitslag->Einde, beurt.einde);
        // The row is kept, the input row keeps the guess, the next turn fills the next row,
        // and until then the count stays the one the turn gave.
        EXPECT_EQ(spel.RijVan(r), (BeoordeeldeRij{Code(beurt.gok), {beurt.zwart, beurt.wit}}));
        EXPECT_EQ(spel.Invoer(), Code(beurt.gok));
        EXPECT_EQ(spel.RijNr(), r + 1);
        EXPECT_EQ(spel.BerekenAantal(), beurt.aantal);
    }
}

class HeleSpellen : public testing::TestWithParam<Partij> {};

// Catches any slip between scoring, storing, counting and the flags over real games.
TEST_P(HeleSpellen, scoreCountAndFlagsOfEveryRow) {
    Spel spel = SpelMet({Code(GetParam().geheim)});
    EXPECT_EQ(spel.RijNr(), 1);
    EXPECT_EQ(spel.Invoer(), Code("ABCD"));
    EXPECT_EQ(spel.GeheimeCode(), Code(GetParam().geheim));
    Speel(spel, GetParam().beurten);
}

INSTANTIATE_TEST_SUITE_P(Spel, HeleSpellen, testing::ValuesIn(test::HelePartijen),
                         [](const auto& info) { return std::string(info.param.geheim); });

// Catches a win that ends the game: play goes on against the same code, a wrong guess
// then counts 1 and challenges, a right one is found again.
TEST(BeoordeelRij, playGoesOnAfterAWinBelowRowTwelve) {
    Spel spel = SpelMet({Code("BBAA")});
    Speel(spel, {{"BBAA", 4, 0, 1, false, true},
                 {"AABB", 0, 4, 1, true},
                 {"ABAB", 2, 2, 1, true},
                 {"BBAA", 4, 0, 1, false, true}});
}

// Catches the row limit taken from the wrong moment: a count of 1 after a wrong guess
// challenges in row 11 but not in row 12, the last row, which ends the game.
TEST(BeoordeelRij, challengesOnlyWhileARowIsLeft) {
    std::vector<Beurt> tienRijen(10, Beurt{"CCCC", 0, 0, 14641});
    Spel rij11 = SpelMet({Code("BBAA")});
    Speel(rij11, tienRijen);
    Speel(rij11, {{"AABB", 0, 4, 1, true}});

    Spel rij12 = SpelMet({Code("BBAA")});
    Speel(rij12, tienRijen);
    Speel(rij12, {{"EEEE", 0, 0, 10000}, {"AABB", 0, 4, 1, false, false, true}});
}

// Catches Einde or Gevonden lost on the last row.
TEST(BeoordeelRij, rightGuessInRowTwelveIsFoundAndEnds) {
    Spel spel = SpelMet({Code("BBAA")});
    Speel(spel, std::vector<Beurt>(11, Beurt{"CCCC", 0, 0, 14641}));
    Speel(spel, {{"BBAA", 4, 0, 1, false, true, true}});
}

// Catches a second identical row that changes the count or its score.
TEST(BeoordeelRij, sameGuessTwiceLeavesTheCountUnchanged) {
    Spel spel = SpelMet({Code("BLAB")});
    Speel(spel, {{"ABCD", 0, 2, 3192}, {"ABCD", 0, 2, 3192}, {"AABB", 1, 2, 33}, {"AABB", 1, 2, 33}});
}

// Catches a refused turn that still writes: before the first game and after the twelfth
// row the whole record stays as it was.
TEST(BeoordeelRij, refusedBeforeTheFirstGameAndAfterRowTwelve) {
    Spel nietBegonnen;
    const test::Opname voor = NeemOp(nietBegonnen);
    EXPECT_FALSE(nietBegonnen.BeoordeelRij().has_value());
    EXPECT_EQ(NeemOp(nietBegonnen), voor);

    Spel spel = SpelMet({Code("BLAB")});
    Speel(spel, std::vector<Beurt>(11, Beurt{"ABCD", 0, 2, 3192}));
    Speel(spel, {{"ABCD", 0, 2, 3192, false, false, true}});
    spel.ZetInvoer(Code("BLAB"));
    const test::Opname klaar = NeemOp(spel);
    EXPECT_FALSE(spel.BeoordeelRij().has_value());
    EXPECT_EQ(NeemOp(spel), klaar);
}

// Catches a new game that keeps the old row number, hidden code or input, or lets the
// earlier game's rows into the count.
TEST(Opnieuw, startsOverInRowOneWithAFreshCode) {
    Spel spel = SpelMet({Code("BLAB"), Code("BBAA"), Code("CCCC")});
    Speel(spel, {{"ABCD", 0, 2, 3192}, {"EFGH", 0, 0, 936}, {"IJKL", 0, 1, 264}});

    spel.Opnieuw();
    EXPECT_EQ(spel.RijNr(), 1);
    EXPECT_EQ(spel.GeheimeCode(), Code("BBAA"));
    EXPECT_EQ(spel.Invoer(), Code("ABCD"));
    Speel(spel, {{"ABCD", 1, 1, 2052}, {"AABB", 0, 4, 1, true}});

    // Also from a finished game.
    Speel(spel, std::vector<Beurt>(9, Beurt{"BBAA", 4, 0, 1, false, true}));
    Speel(spel, {{"BBAA", 4, 0, 1, false, true, true}});
    spel.Opnieuw();
    EXPECT_EQ(spel.GeheimeCode(), Code("CCCC"));
    Speel(spel, {{"ABCD", 1, 0, 2916}});
}

// Catches a count that reads the wrong rows outside a turn: the previous game's rows after a
// new game, the empty next row between turns, or a row past twelve after the last one.
TEST(BerekenAantal, countsTheRowsAssessedSoFarAtAnyMoment) {
    struct Moment {
        const char* wat;
        std::vector<const char*> gokken;  // played against BCDE, then optionally a new game
        bool opnieuw;
        std::int32_t aantal;
    };
    const Moment momenten[] = {
        {"before the first turn", {}, false, AantalCodes},
        {"between turns", {"AAAA"}, false, 14641},
        // No A, and one B in position 1 or 2 among ten other letters: 2 * 10^3.
        {"between turns", {"AAAA", "AABB"}, false, 2000},
        {"after a new game", {"AAAA", "BBBB"}, true, AantalCodes},
        {"after row twelve", std::vector<const char*>(12, "AAAA"), false, 14641},
        {"new game after row twelve", std::vector<const char*>(12, "AAAA"), true, AantalCodes},
    };
    for (const Moment& m : momenten) {
        Spel spel = SpelMet({Code("BCDE"), Code("FGHI")});
        for (const char* gok : m.gokken) {
            spel.ZetInvoer(Code(gok));
            ASSERT_TRUE(spel.BeoordeelRij().has_value());
        }
        if (m.opnieuw) {
            spel.Opnieuw();
        }
        EXPECT_EQ(spel.BerekenAantal(), m.aantal) << m.wat << " after " << m.gokken.size() << " rows";
    }
}

}  // namespace
}  // namespace quorvant
