// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The one game record: hidden code, guess in progress, assessed rows; new game and turn.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Beoordeling.h"
#include "engine/Teller.h"
#include "engine/Trekking.h"

namespace quorvant {

// The outcome of one turn, computed whole before the window shows any of it.
struct BeurtUitslag {
    std::int32_t Rij = 0;     // the row just assessed, 1 to 12
    LetterCode Gok{};         // its letters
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

    // The guess of the next turn, as the input row shows it.
    void ZetInvoer(const LetterCode& invoer) { invoer_ = invoer; }

    // One turn on Invoer in row RijNr. Refused (nullopt, record untouched) before the first
    // game (RijNr 0) and after the twelfth row (RijNr 13): the record has no further row.
    std::optional<BeurtUitslag> BeoordeelRij();

    // Codes consistent with the rows assessed so far in this game (rows 1 to RijNr - 1):
    // every code before the first turn of a game, right between turns and after row 12.
    std::int32_t BerekenAantal() const;

    const LetterCode& GeheimeCode() const { return geheimeCode_; }
    const LetterCode& Invoer() const { return invoer_; }
    // The row the next turn fills: 0 before the first game, 13 after the twelfth row.
    std::int32_t RijNr() const { return rijNr_; }
    // Row r, 1 to 12; only rows below RijNr belong to this game.
    const BeoordeeldeRij& RijVan(int r) const {
        assert(r >= 1 && r <= AantalRijen);
        return rijen_[static_cast<std::size_t>(r - 1)];
    }

private:
    LetterCode geheimeCode_{};
    LetterCode invoer_{};
    std::int32_t rijNr_ = 0;
    std::array<BeoordeeldeRij, AantalRijen> rijen_{};
    std::unique_ptr<Trekking> trekking_;
};

}  // namespace quorvant
