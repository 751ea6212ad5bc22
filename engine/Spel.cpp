// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// New game and one turn on the game record.
#include "engine/Spel.h"

#include <algorithm>
#include <span>
#include <utility>

namespace quorvant {

Spel::Spel() : trekking_(std::make_unique<KlokTrekking>()) {}

void Spel::GebruikTrekking(std::unique_ptr<Trekking> trekking) { trekking_ = std::move(trekking); }

void Spel::Opnieuw() {
    rijNr_ = 1;
    geheimeCode_ = TrekCode(*trekking_);
    invoer_ = Code("ABCD");
}

std::optional<BeurtUitslag> Spel::BeoordeelRij() {
    if (rijNr_ < 1 || rijNr_ > AantalRijen) {
        return std::nullopt;
    }
    BeurtUitslag uitslag;
    uitslag.Rij = rijNr_;
    uitslag.Gok = invoer_;
    uitslag.Score = Beoordeel(invoer_, geheimeCode_);
    rijen_[static_cast<std::size_t>(rijNr_ - 1)] = {invoer_, uitslag.Score};
    // Advanced before the count, because BerekenAantal reads rows 1 to rijNr_ - 1: after row 1 it
    // is 2, so the new row is included.
    ++rijNr_;
    uitslag.Aantal = BerekenAantal();
    // The hidden code agrees with its own scores, so a count of 1 leaves just that code. Rij is
    // tested because rijNr_ has already moved on.
    uitslag.Uitdaging = uitslag.Aantal == 1 && uitslag.Score.Zwart < CodeLengte && uitslag.Rij < AantalRijen;
    uitslag.Gevonden = uitslag.Score.Zwart == CodeLengte;
    uitslag.Einde = uitslag.Rij == AantalRijen;
    return uitslag;
}

std::int32_t Spel::BerekenAantal() const {
    // With rijNr_ 0 the difference is -1; clamped to 0, it cannot wrap in the cast, and the empty
    // span counts all 20736 codes.
    const int beoordeeld = std::clamp(rijNr_ - 1, 0, AantalRijen);
    return TelMogelijkeCodes(std::span<const BeoordeeldeRij>(rijen_.data(), static_cast<std::size_t>(beoordeeld)));
}

}  // namespace quorvant
