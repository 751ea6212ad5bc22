// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the engine tests share: a draw that plays chosen hidden codes, an independent
// count-based scoring, and a snapshot of the whole game record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Beoordeling.h"
#include "Spel.h"
#include "Trekking.h"

namespace quorvant::test {

// Each reseed starts the next chosen code; the four draws then give its letters in order.
// Without a reseed before a series the draws run past the code, so a new game that forgets
// to reseed plays the wrong hidden code.
class VasteTrekking final : public Trekking {
public:
    explicit VasteTrekking(std::vector<LetterCode> codes) : codes_(std::move(codes)) {}

    void Herzaai() override {
        ++reeks_;
        positie_ = 0;
    }

    int Trek() override {
        const LetterCode& code = codes_.at(reeks_ - 1);
        return code.at(positie_++) - EersteLetter;
    }

private:
    std::vector<LetterCode> codes_;
    std::size_t reeks_ = 0;
    std::size_t positie_ = 0;
};

// A game whose new games draw the given hidden codes in turn; the first one is started.
inline Spel SpelMet(std::vector<LetterCode> geheimeCodes) {
    Spel spel;
    spel.GebruikTrekking(std::make_unique<VasteTrekking>(std::move(geheimeCodes)));
    spel.Opnieuw();
    return spel;
}

// Scoring from letter counts, not pairing: black = equal positions, black + white = sum
// over the letters of the smaller occurrence count.
inline Beoordeling TelBeoordeling(const LetterCode& gok, const LetterCode& code) {
    Beoordeling uitslag;
    int samen = 0;
    for (Letter letter = EersteLetter; letter <= LaatsteLetter; ++letter) {
        samen += static_cast<int>(std::min(std::count(gok.begin(), gok.end(), letter),
                                           std::count(code.begin(), code.end(), letter)));
    }
    for (std::size_t k = 0; k < gok.size(); ++k) {
        uitslag.Zwart += gok[k] == code[k] ? 1 : 0;
    }
    uitslag.Wit = samen - uitslag.Zwart;
    return uitslag;
}

// Code number n (0 to 20735) in lexicographic order: 0 is AAAA, 20735 is LLLL.
inline LetterCode CodeNummer(int n) {
    return {static_cast<Letter>(EersteLetter + n / 1728 % 12),
            static_cast<Letter>(EersteLetter + n / 144 % 12),
            static_cast<Letter>(EersteLetter + n / 12 % 12),
            static_cast<Letter>(EersteLetter + n % 12)};
}

// Every field of the game record, to compare a record before and after an operation.
struct Opname {
    LetterCode GeheimeCode;
    LetterCode Invoer;
    std::int32_t RijNr;
    std::array<LetterCode, AantalRijen> RijLetters;
    std::array<std::int32_t, AantalRijen> RijZwart;
    std::array<std::int32_t, AantalRijen> RijWit;
    friend bool operator==(const Opname&, const Opname&) = default;
};

inline Opname NeemOp(const Spel& spel) {
    return {spel.GeheimeCode, spel.Invoer,   spel.RijNr,
            spel.RijLetters,  spel.RijZwart, spel.RijWit};
}

}  // namespace quorvant::test
