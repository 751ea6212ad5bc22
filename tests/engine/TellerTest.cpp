// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The possibility counter: its fast scoring against the two-pass rule on every pair, known
// counts after a first row, and agreement with a plain filter after every first row and over
// seeded games.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "tests/support/SpelHulp.h"
#include "engine/Spel.h"
#include "engine/Teller.h"

namespace quorvant {
namespace {

// Under the sanitizers every pair would take minutes; every 61st guess still meets every
// letter pattern.
#if defined(__SANITIZE_ADDRESS__)
constexpr int GokStap = 61;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int GokStap = 61;
#else
constexpr int GokStap = 1;
#endif
#else
constexpr int GokStap = 1;
#endif

std::int32_t TelNaEenRij(const LetterCode& gok, Beoordeling score) {
    const BeoordeeldeRij rij{gok, score};
    return TelMogelijkeCodes({&rij, 1});
}
std::int32_t TelNaEenRij(const char* gok, std::int32_t zwart, std::int32_t wit) {
    return TelNaEenRij(Code(gok), {zwart, wit});
}

// Catches any slip of the fast scoring (a distinct letter counted twice, a padded letter that
// matches, a position mixed up) and a keep flag cleared by the wrong result: for every guess
// against every code the fast score equals Beoordeel, and after every first row (each of the
// fourteen results, and 3/1 that no code gives) the count equals a plain filter by Beoordeel.
TEST(TelMogelijkeCodes, scoresAndCountsEveryFirstRowAsTheRuleDoes) {
    std::vector<LetterCode> alle;
    for (int n = 0; n < AantalCodes; ++n) {
        alle.push_back(test::CodeNummer(n));
    }
    std::vector<std::uint8_t> zwart(AantalCodes);
    std::vector<std::uint8_t> samen(AantalCodes);
    for (int g = 0; g < AantalCodes; g += GokStap) {
        const LetterCode& gok = alle[static_cast<std::size_t>(g)];
        BeoordeelAlleCodes(gok, zwart, samen);
        std::int32_t telling[CodeLengte + 1][CodeLengte + 1] = {};
        for (std::size_t n = 0; n < alle.size(); ++n) {
            const Beoordeling score = Beoordeel(gok, alle[n]);
            if (zwart[n] != score.Zwart || samen[n] != score.Zwart + score.Wit) {
                FAIL() << Tekst(gok) << " tegen " << Tekst(alle[n]) << ": " << int{zwart[n]} << " zwart, "
                       << int{samen[n]} << " samen, not " << score.Zwart << "/" << score.Wit;
            }
            ++telling[score.Zwart][score.Wit];
        }
        for (int z = 0; z <= CodeLengte; ++z) {
            for (int w = 0; z + w <= CodeLengte; ++w) {
                ASSERT_EQ(TelNaEenRij(gok, {z, w}), telling[z][w]) << Tekst(gok) << " " << z << "/" << w;
            }
        }
    }
}

// Catches scores outside the fourteen that wrap into real ones inside the byte arithmetic.
TEST(TelMogelijkeCodes, countsNothingForScoresNoCodeGives) {
    const Beoordeling onmogelijk[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 5}, {3, 2}, {0, 256}, {256, 0}, {-4, 4}};
    for (const Beoordeling& score : onmogelijk) {
        EXPECT_EQ(TelNaEenRij(Code("ABCD"), score), 0) << score.Zwart << "/" << score.Wit;
    }
}

struct Telling {
    std::int32_t zwart;
    std::int32_t wit;
    std::int32_t aantal;
};

// Catches a counter that misses candidates or scores them the wrong way round: a first
// guess with four different letters splits the 20736 codes over the fourteen results.
TEST(TelMogelijkeCodes, splitsAllCodesAfterAFirstRowOfFourLetters) {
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
TEST(TelMogelijkeCodes, countsFirstRowsWithRepeatedLetters) {
    EXPECT_EQ(TelNaEenRij("AABB", 0, 0), 10000);
    EXPECT_EQ(TelNaEenRij("AAAA", 0, 0), 14641);
    EXPECT_EQ(TelNaEenRij("AAAA", 1, 0), 5324);
    // The one code left is BBAA.
    EXPECT_EQ(TelNaEenRij("AABB", 0, 4), 1);
    EXPECT_EQ(Beoordeel(Code("AABB"), Code("BBAA")), (Beoordeling{0, 4}));
}

// Catches rows that are skipped or not all applied (the last one, all after the first): over
// seeded histories of 1 to 12 rows each count equals a plain filter of all codes. Half the
// games draw from few letters, so repeated letters and narrow counts occur.
TEST(TelMogelijkeCodes, matchesAPlainFilterOverSeededHistories) {
    std::mt19937 generator(7);
    for (int spel = 0; spel < 12; ++spel) {
        std::uniform_int_distribution<int> letter(0, spel % 2 == 0 ? AantalLetters - 1 : 2);
        const auto trek = [&] {
            LetterCode code{};
            for (auto& l : code) l = static_cast<Letter>(EersteLetter + letter(generator));
            return code;
        };
        const LetterCode geheim = trek();
        std::vector<BeoordeeldeRij> rijen;
        std::vector<LetterCode> mogelijk;
        for (int n = 0; n < AantalCodes; ++n) {
            mogelijk.push_back(test::CodeNummer(n));
        }
        for (int r = 1; r <= AantalRijen; ++r) {
            const LetterCode gok = trek();
            const Beoordeling score = test::TelBeoordeling(gok, geheim);
            rijen.push_back({gok, score});
            std::erase_if(mogelijk, [&](const LetterCode& c) { return test::TelBeoordeling(gok, c) != score; });
            ASSERT_GE(mogelijk.size(), 1U);  // the hidden code always survives
            ASSERT_EQ(TelMogelijkeCodes(rijen), static_cast<std::int32_t>(mogelijk.size()))
                << "geheim " << Tekst(geheim) << ", rij " << r;
        }
    }
}

// Catches a count before the first game that reads the empty rows: it counts every code.
TEST(BerekenAantal, countsEveryCodeBeforeAnyRow) {
    EXPECT_EQ(Spel().BerekenAantal(), AantalCodes);
}

}  // namespace
}  // namespace quorvant
