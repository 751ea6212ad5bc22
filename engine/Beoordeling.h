// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Letters, codes and the one scoring rule shared by a turn and by the counter.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvant {

// One code symbol: 'A' (65) to 'L' (76).
using Letter = char;

inline constexpr Letter EersteLetter = 'A';
inline constexpr Letter LaatsteLetter = 'L';
inline constexpr int AantalLetters = 12;
inline constexpr int CodeLengte = 4;
inline constexpr int AantalCodes = 20736;  // 12^4

// Four letters; element 0 is position 1, the leftmost cell wherever a code is shown.
using LetterCode = std::array<Letter, CodeLengte>;

// Builds a code from the game's notation, e.g. Code("BLAB").
// Expects: exactly four letters, each "A" to "L".
constexpr LetterCode Code(std::string_view tekst) {
    assert(tekst.size() == static_cast<std::size_t>(CodeLengte) && "Code takes four letters");
    assert(std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= EersteLetter && c <= LaatsteLetter; }) &&
           "Code takes letters A to L");
    return {tekst[0], tekst[1], tekst[2], tekst[3]};
}

inline std::string Tekst(const LetterCode& code) { return {code.begin(), code.end()}; }

struct Beoordeling {
    std::int32_t Zwart = 0;  // right letter, right place
    std::int32_t Wit = 0;    // right letter, other place
    friend constexpr bool operator==(const Beoordeling&, const Beoordeling&) = default;
};

// Scores `gok` against `code` in two passes (black, then first-free white pairing).
// Symmetric in its arguments; always Zwart + Wit <= 4 and never 3 black with 1 white.
constexpr Beoordeling Beoordeel(const LetterCode& gok, const LetterCode& code) {
    // Scratch flags of this call only: position already paired.
    std::uint8_t MerkGok[CodeLengte] = {0, 0, 0, 0};
    std::uint8_t MerkCode[CodeLengte] = {0, 0, 0, 0};
    Beoordeling uitslag;
    for (int k = 0; k < CodeLengte; ++k) {
        // Written without a branch (0 stays 0, a match sets 1): the counter's candidates
        // make this branch hard to predict.
        const std::uint8_t gelijk = gok[k] == code[k] ? 1 : 0;
        uitslag.Zwart += gelijk;
        MerkGok[k] = gelijk;
        MerkCode[k] = gelijk;
    }
    for (int i = 0; i < CodeLengte; ++i) {
        // The inner loop runs on after a taken pair; MerkGok[i] then blocks a second one.
        for (int j = 0; j < CodeLengte; ++j) {
            if (MerkGok[i] == 0 && MerkCode[j] == 0 && gok[i] == code[j]) {
                ++uitslag.Wit;
                MerkGok[i] = 1;
                MerkCode[j] = 1;
            }
        }
    }
    return uitslag;
}

}  // namespace quorvant
