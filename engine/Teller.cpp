// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The counter over all 20736 codes, written as plain loops over byte arrays that the
// compiler turns into vector code with baseline flags.
#include "engine/Teller.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace quorvant {

namespace {

using Byte = std::uint8_t;
constexpr auto Codes = static_cast<std::size_t>(AantalCodes);

// Every code once, position by position: one array of letters per position, so that one
// loop step reads the same position of neighbouring codes.
struct AlleCodes {
    alignas(64) std::array<Byte, Codes> Positie[CodeLengte];
};

constexpr AlleCodes MaakAlleCodes() {
    AlleCodes codes{};
    for (std::size_t n = 0; n < Codes; ++n) {
        codes.Positie[0][n] = static_cast<Byte>(EersteLetter + n / 1728 % 12);
        codes.Positie[1][n] = static_cast<Byte>(EersteLetter + n / 144 % 12);
        codes.Positie[2][n] = static_cast<Byte>(EersteLetter + n / 12 % 12);
        codes.Positie[3][n] = static_cast<Byte>(EersteLetter + n % 12);
    }
    return codes;
}

// In the read-only data of the program: no work and no heap at start-up.
constexpr AlleCodes alleCodes = MaakAlleCodes();

// A guess prepared for scoring: its letters, and for each position how often its letter
// occurs in the guess, counted at the letter's first position and 0 at its repeats. The
// positions so give the guess's distinct letters, padded to four with a count of 0, and every
// guess is scored by the same loop.
struct Gok {
    Byte Letter[CodeLengte];
    Byte Aantal[CodeLengte];
};

constexpr Gok BereidVoor(const LetterCode& letters) {
    Gok gok{};
    for (int k = 0; k < CodeLengte; ++k) {
        gok.Letter[k] = static_cast<Byte>(letters[static_cast<std::size_t>(k)]);
        int eerste = 0;
        while (letters[static_cast<std::size_t>(eerste)] != letters[static_cast<std::size_t>(k)]) {
            ++eerste;
        }
        ++gok.Aantal[eerste];
    }
    return gok;
}

struct Score {
    Byte Zwart;
    Byte Samen;
};

// Sixteen compares of a code's letters with the guess's: the four of equal positions give
// black, and black plus white is the sum over the distinct letters of the smaller of the two
// letter counts (a padded position counts 0 and adds nothing).
inline Score Scoor(const Gok& gok, std::size_t n) {
    const Byte c[CodeLengte] = {alleCodes.Positie[0][n], alleCodes.Positie[1][n], alleCodes.Positie[2][n],
                                alleCodes.Positie[3][n]};
    Byte zwart = 0;
    Byte samen = 0;
    for (int j = 0; j < CodeLengte; ++j) {
        const Byte g = gok.Letter[j];
        zwart = static_cast<Byte>(zwart + (c[j] == g));
        const auto inCode = static_cast<Byte>((c[0] == g) + (c[1] == g) + (c[2] == g) + (c[3] == g));
        samen = static_cast<Byte>(samen + std::min(inCode, gok.Aantal[j]));
    }
    return {zwart, samen};
}

}  // namespace

void BeoordeelAlleCodes(const LetterCode& letters, std::span<std::uint8_t> zwart, std::span<std::uint8_t> samen) {
    assert(zwart.size() == Codes && samen.size() == Codes);
    const Gok gok = BereidVoor(letters);
    for (std::size_t n = 0; n < Codes; ++n) {
        const Score score = Scoor(gok, n);
        zwart[n] = score.Zwart;
        samen[n] = score.Samen;
    }
}

std::int32_t TelMogelijkeCodes(std::span<const BeoordeeldeRij> rijen) {
    // One keep flag per code, cleared by the first row it disagrees with.
    alignas(64) std::array<Byte, Codes> houd;
    houd.fill(1);
    for (const BeoordeeldeRij& rij : rijen) {
        const Beoordeling& s = rij.Score;
        if (s.Zwart < 0 || s.Wit < 0 || s.Zwart + s.Wit > CodeLengte) {
            return 0;  // no code scores outside 0 to 4, and the bytes below would wrap
        }
        const Gok gok = BereidVoor(rij.Letters);
        const auto zwart = static_cast<Byte>(rij.Score.Zwart);
        const auto samen = static_cast<Byte>(rij.Score.Zwart + rij.Score.Wit);
        for (std::size_t n = 0; n < Codes; ++n) {
            const Score score = Scoor(gok, n);
            houd[n] = static_cast<Byte>(houd[n] & (score.Zwart == zwart) & (score.Samen == samen));
        }
    }
    std::int32_t aantal = 0;
    for (const Byte h : houd) {
        aantal += h;
    }
    return aantal;
}

}  // namespace quorvant
