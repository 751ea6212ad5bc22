// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The draws: every letter equally likely, and every series reseeded to a fresh one.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>

#include "engine/Spel.h"
#include "engine/Trekking.h"

namespace quorvant {
namespace {

// Catches a draw outside 0 to 11 or a skewed one (a wrong modulus, a broken rejection):
// a loose chi-square bound over many draws from a fixed seed.
TEST(TrekTwaalf, drawsEachOfTheTwelveValuesEquallyOften) {
    std::mt19937_64 generator(20240611);
    constexpr int trekkingen = 120000;
    std::array<int, AantalLetters> keren{};
    for (int n = 0; n < trekkingen; ++n) {
        const int waarde = TrekTwaalf(generator);
        ASSERT_GE(waarde, 0);
        ASSERT_LT(waarde, AantalLetters);
        ++keren[static_cast<std::size_t>(waarde)];
    }
    constexpr double verwacht = double(trekkingen) / AantalLetters;
    double chiKwadraat = 0;
    for (const int k : keren) {
        chiKwadraat += (k - verwacht) * (k - verwacht) / verwacht;
    }
    // 11 degrees of freedom: 40 lies far beyond the 99.99th percentile (about 37).
    EXPECT_LT(chiKwadraat, 40.0);
}

// Catches letters outside A to L or a position that never sees some letter.
TEST(KlokTrekking, codesUseEveryLetterAtEveryPosition) {
    KlokTrekking klok;
    std::array<std::array<bool, AantalLetters>, CodeLengte> gezien{};
    for (int n = 0; n < 2000; ++n) {
        const LetterCode code = TrekCode(klok);
        for (std::size_t k = 0; k < code.size(); ++k) {
            ASSERT_GE(code[k], EersteLetter) << Tekst(code);
            ASSERT_LE(code[k], LaatsteLetter) << Tekst(code);
            gezien[k][static_cast<std::size_t>(code[k] - EersteLetter)] = true;
        }
    }
    for (const auto& positie : gezien) {
        for (const bool letter : positie) {
            EXPECT_TRUE(letter);
        }
    }
}

// How many of `n` codes drawn back to back equal the one before. For independent draws
// about n / 20736 (0.1 for 2000); four or more happen about once in 300000 runs.
template <typename Volgende>
int GelijkAanVorige(int n, Volgende volgende) {
    int gelijk = 0;
    LetterCode vorige = volgende();
    for (int i = 1; i < n; ++i) {
        const LetterCode code = volgende();
        gelijk += code == vorige ? 1 : 0;
        vorige = code;
    }
    return gelijk;
}

// Catches a running series number that stops advancing: with the clock stopped, as on a
// platform whose clock ticks coarsely, only that number tells two series apart, both when
// one generator is reseeded again and when the game's and the input row's generators
// each start one.
TEST(KlokTrekking, seriesStartedWithinOneClockTickDrawDifferentCodes) {
    const KlokTrekking::Klok stilstaand = [] { return std::uint64_t{0x5eed'0000'0001}; };
    KlokTrekking een(stilstaand);
    KlokTrekking spel(stilstaand);
    KlokTrekking invoerRij(stilstaand);
    bool beurtSpel = false;
    struct Geval {
        const char* naam;
        std::function<LetterCode()> volgende;
    };
    const Geval gevallen[] = {
        {"one generator reseeded", [&] { return TrekCode(een); }},
        {"a fresh generator each time",
         [&] {
             KlokTrekking vers(stilstaand);
             return TrekCode(vers);
         }},
        {"two generators in turn",
         [&] {
             beurtSpel = !beurtSpel;
             return TrekCode(beurtSpel ? spel : invoerRij);
         }},
    };
    for (const Geval& g : gevallen) {
        EXPECT_LE(GelijkAanVorige(2000, g.volgende), 3) << g.naam;
    }
}

// Catches a default game that draws its code once, or reseeds from a fixed value.
TEST(Opnieuw, twoNewGamesInARowDrawFreshCodes) {
    Spel spel;
    EXPECT_LE(GelijkAanVorige(2000,
                              [&spel] {
                                  spel.Opnieuw();
                                  return spel.GeheimeCode();
                              }),
              3);
}

}  // namespace
}  // namespace quorvant
