// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The one game record: hidden code, guess in progress, assessed rows; new game and turn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "Beoordeling.h"
#include "Trekking.h"

namespace quorvant {

inline constexpr int AantalRijen = 12;

// The outcome of one turn, computed whole before the window shows any of it.
struct BeurtUitslag {
    std::int32_t Rij = 0;     // the row just assessed, 1 to 12
    Beoordeling Score;        // its black and white
    std::int32_t Aantal = 0;  // codes still possible after this row
    bool Uitdaging = false;   // one code left, guess wrong, a row left to enter it
    bool Gevonden = false;    // the guess was the hidden code
    bool Einde = false;       // the row was the twelfth
};

class Spel {
public:
    // Draws from the clock; see GebruikTrekking for tests.
    Spel();

    // Replaces the source of the hidden codes drawn by later new games.
    void GebruikTrekking(std::unique_ptr<Trekking> trekking);

    // New game: RijNr 1, a fresh hidden code, Invoer "ABCD". Earlier rows are left to be
    // overwritten; nothing reads rows from RijNr on.
    void Opnieuw();

    // One turn on Invoer in row RijNr. Refused (nullopt, record untouched) before the first
    // game (RijNr 0) and after the twelfth row (RijNr 13): the record has no further row.
    std::optional<BeurtUitslag> BeoordeelRij();

    // Codes consistent with rows 1 to RijNr; reads only what the player has seen.
    std::int32_t BerekenAantal() const;

    // Row r (1 to 12) of the record.
    const LetterCode& RijLettersVan(int r) const { return RijLetters[static_cast<std::size_t>(r - 1)]; }
    std::int32_t RijZwartVan(int r) const { return RijZwart[static_cast<std::size_t>(r - 1)]; }
    std::int32_t RijWitVan(int r) const { return RijWit[static_cast<std::size_t>(r - 1)]; }

    LetterCode GeheimeCode{};
    LetterCode Invoer{};        // written by the input row between turns
    std::int32_t RijNr = 0;     // the row the next turn fills; 13 after the twelfth
    std::array<LetterCode, AantalRijen> RijLetters{};  // element 0 is row 1
    std::array<std::int32_t, AantalRijen> RijZwart{};
    std::array<std::int32_t, AantalRijen> RijWit{};

private:
    std::unique_ptr<Trekking> trekking_;
};

// The counter over rows 1 to `rijen` of the given history, in lexicographic order with an
// early exit at the first row a candidate disagrees with.
std::int32_t TelMogelijkeCodes(const LetterCode* rijLetters, const std::int32_t* rijZwart,
                               const std::int32_t* rijWit, int rijen);

}  // namespace quorvant
