// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The possibility counter: known counts after a first row, and agreement with a plain
// filter over whole seeded games.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "SpelHulp.h"
#include "Spel.h"

namespace quorvant {
namespace {

std::int32_t TelNaEenRij(const char* gok, std::int32_t zwart, std::int32_t wit) {
    const LetterCode rij = Code(gok);
    return TelMogelijkeCodes(&rij, &zwart, &wit, 1);
}

struct Telling {
    std::int32_t zwart;
    std::int32_t wit;
    std::int32_t aantal;
};

// Catches a counter that misses candidates or scores them the wrong way round: a first
// guess with four different letters splits the 20736 codes over the fourteen results.
TEST(TelMogelijkeCodes, SplitsAllCodesAfterAFirstRowOfFourLetters) {
    const Telling tabel[] = {
        {0, 0, 4096}, {0, 1, 6944}, {0, 2, 3192}, {0, 3, 400}, {0, 4, 9},
        {1, 0, 2916}, {1, 1, 2052}, {1, 2, 348},  {1, 3, 8},   {2, 0, 600},
        {2, 1, 120},  {2, 2, 6},    {3, 0, 44},   {4, 0, 1},
    };
    // IJKL as well: a letter range that stops short of L would only show there.
    for (const char* gok : {"ABCD", "IJKL"}) {
        std::int32_t totaal = 0;
        for (const auto& [zwart, wit, aantal] : tabel) {
            EXPECT_EQ(TelNaEenRij(gok, zwart, wit), aantal) << gok << " " << zwart << "/" << wit;
            totaal += aantal;
        }
        EXPECT_EQ(totaal, AantalCodes);
    }
}

// Catches repeated letters counted more than once, and a wrong letter range (11^4, 10^4).
TEST(TelMogelijkeCodes, CountsFirstRowsWithRepeatedLetters) {
    EXPECT_EQ(TelNaEenRij("AABB", 0, 0), 10000);
    EXPECT_EQ(TelNaEenRij("AAAA", 0, 0), 14641);
    EXPECT_EQ(TelNaEenRij("AAAA", 1, 0), 5324);
    // The one code left is BBAA.
    EXPECT_EQ(TelNaEenRij("AABB", 0, 4), 1);
    EXPECT_EQ(Beoordeel(Code("AABB"), Code("BBAA")), (Beoordeling{0, 4}));
}

// Catches an early exit that skips rows (the last one, or all after the first): over
// seeded games of twelve rows each count equals a plain filter of all codes.
TEST(TelMogelijkeCodes, MatchesAPlainFilterOverWholeGames) {
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> codeNummer(0, AantalCodes - 1);
    for (int spel = 0; spel < 8; ++spel) {
        const LetterCode geheim = test::CodeNummer(codeNummer(generator));
        std::array<LetterCode, AantalRijen> letters{};
        std::array<std::int32_t, AantalRijen> zwart{};
        std::array<std::int32_t, AantalRijen> wit{};
        for (int r = 1; r <= AantalRijen; ++r) {
            const auto i = static_cast<std::size_t>(r - 1);
            letters[i] = test::CodeNummer(codeNummer(generator));
            const Beoordeling score = test::TelBeoordeling(letters[i], geheim);
            zwart[i] = score.Zwart;
            wit[i] = score.Wit;

            std::int32_t verwacht = 0;
            for (int n = 0; n < AantalCodes; ++n) {
                bool klopt = true;
                for (std::size_t s = 0; s <= i; ++s) {
                    klopt = klopt &&
                            test::TelBeoordeling(letters[s], test::CodeNummer(n)) ==
                                Beoordeling{zwart[s], wit[s]};
                }
                verwacht += klopt ? 1 : 0;
            }
            ASSERT_GE(verwacht, 1);  // the hidden code always survives
            ASSERT_EQ(TelMogelijkeCodes(letters.data(), zwart.data(), wit.data(), r), verwacht)
                << "geheim " << Tekst(geheim) << ", rij " << r;
        }
    }
}

// Catches a count before the first game that reads the empty rows: it counts every code.
TEST(BerekenAantal, CountsEveryCodeBeforeAnyRow) {
    EXPECT_EQ(Spel().BerekenAantal(), AantalCodes);
}

}  // namespace
}  // namespace quorvant
