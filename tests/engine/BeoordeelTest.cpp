// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The scoring rule: the worked examples, its agreement with a count-based scoring, and the
// fourteen results it can give.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "engine/Beoordeling.h"
#include "tests/support/SpelHulp.h"

namespace quorvant {
namespace {

struct Voorbeeld {
    const char* gok;
    const char* code;
    Beoordeling score;
};

// Guards the pairing details: black before white, each code position used once, surplus
// letters on either side not counted.
TEST(Beoordeel, scoresTheWorkedExamples) {
    const Voorbeeld voorbeelden[] = {
        {"AABB", "ABAC", {1, 2}},  // guess position 4 finds no free B
        {"AAAA", "AAAA", {4, 0}},  // equal with repeats
        {"AAAA", "ABCD", {1, 0}},  // surplus A's in the guess
        {"ABCD", "AAAA", {1, 0}},  // surplus A's in the code
        {"ABCD", "EFGH", {0, 0}},  // nothing shared
        {"ABCD", "DCBA", {0, 4}},
        {"AABC", "CAAA", {1, 2}},  // guess position 3 (B) stays unpaired
        {"AAAB", "BAAA", {2, 2}},
        {"ABCA", "AAKL", {1, 1}},
        {"LLAA", "ALAL", {2, 2}},
        {"AAAB", "ABBB", {2, 0}},  // the code's only A is taken by the black pair
        {"ABCD", "ABCD", {4, 0}},
        {"LKJI", "IJKL", {0, 4}},  // the last letters of the range
    };
    for (const auto& [gok, code, score] : voorbeelden) {
        EXPECT_EQ(Beoordeel(Code(gok), Code(code)), score) << gok << " tegen " << code;
    }
}

// Catches any pairing slip that only shows on some letter patterns: over many seeded pairs
// the rule must agree with counting, and scoring must be symmetric.
TEST(Beoordeel, agreesWithLetterCountsAndIsSymmetric) {
    std::mt19937 generator(20240611);
    for (int n = 0; n < 500000; ++n) {
        // Small alphabets give the repeated letters where pairing can go wrong.
        const int letters = 1 + n % AantalLetters;
        std::uniform_int_distribution<int> trek(0, letters - 1);
        LetterCode gok{};
        LetterCode code{};
        for (auto& l : gok) l = static_cast<Letter>(EersteLetter + trek(generator));
        for (auto& l : code) l = static_cast<Letter>(EersteLetter + trek(generator));

        const Beoordeling score = Beoordeel(gok, code);
        ASSERT_EQ(score, test::TelBeoordeling(gok, code)) << Tekst(gok) << " tegen " << Tekst(code);
        ASSERT_EQ(Beoordeel(code, gok), score) << Tekst(gok) << " tegen " << Tekst(code);
    }
}

// Catches results no real pair can give (3 black 1 white, sums above 4, 4 black on unequal
// codes): every code against a few guesses of each letter pattern.
TEST(Beoordeel, givesOnlyTheFourteenPossibleResults) {
    for (const char* tekst : {"ABCD", "AABC", "AABB", "AAAB", "AAAA", "LALA"}) {
        const LetterCode gok = Code(tekst);
        std::set<std::pair<int, int>> gezien;
        for (int n = 0; n < AantalCodes; ++n) {
            const LetterCode code = test::CodeNummer(n);
            const Beoordeling s = Beoordeel(gok, code);
            ASSERT_GE(s.Zwart, 0);
            ASSERT_GE(s.Wit, 0);
            ASSERT_LE(s.Zwart + s.Wit, CodeLengte) << tekst << " tegen " << Tekst(code);
            ASSERT_FALSE(s.Zwart == 3 && s.Wit == 1) << tekst << " tegen " << Tekst(code);
            ASSERT_EQ(s.Zwart == 4, gok == code) << tekst << " tegen " << Tekst(code);
            gezien.insert({s.Zwart, s.Wit});
        }
        if (gok == Code("ABCD")) {
            EXPECT_EQ(gezien.size(), 14U);  // four different letters reach every result
        }
    }
}

#ifndef NDEBUG
// Guards the contract where it is stated: a code in the game's notation is four letters A to L;
// anything else must stop at Code, not read past a short text or make a code no game can have.
// Asserts are on in the sanitizer build.
TEST(CodeDeathTest, takesExactlyFourLettersFromAToL) {
    for (const char* fout : {"ABC", "", "ABCDE", "ABCM", "abcd", "AB@D"}) {
        EXPECT_DEATH(static_cast<void>(Code(fout)), "four letters|A to L") << '"' << fout << '"';
    }
    EXPECT_EQ(Code("LABL"), (LetterCode{'L', 'A', 'B', 'L'}));
}
#endif

}  // namespace
}  // namespace quorvant
