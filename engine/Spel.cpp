// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// New game, one turn and the possibility counter on the game record.
#include "Spel.h"

#include <utility>

namespace quorvant {

Spel::Spel() : trekking_(std::make_unique<KlokTrekking>()) {}

void Spel::GebruikTrekking(std::unique_ptr<Trekking> trekking) { trekking_ = std::move(trekking); }

void Spel::Opnieuw() {
    RijNr = 1;
    GeheimeCode = TrekCode(*trekking_);
    Invoer = Code("ABCD");
}

std::optional<BeurtUitslag> Spel::BeoordeelRij() {
    if (RijNr < 1 || RijNr > AantalRijen) {
        return std::nullopt;
    }
    const int r = RijNr;
    const auto i = static_cast<std::size_t>(r - 1);
    RijLetters[i] = Invoer;
    const Beoordeling score = Beoordeel(Invoer, GeheimeCode);
    RijZwart[i] = score.Zwart;
    RijWit[i] = score.Wit;

    BeurtUitslag uitslag;
    uitslag.Rij = r;
    uitslag.Score = score;
    uitslag.Aantal = BerekenAantal();
    uitslag.Uitdaging = uitslag.Aantal == 1 && score.Zwart < CodeLengte && r < AantalRijen;
    uitslag.Gevonden = score.Zwart == CodeLengte;
    RijNr = r + 1;
    uitslag.Einde = RijNr == AantalRijen + 1;
    return uitslag;
}

std::int32_t Spel::BerekenAantal() const {
    const int rijen = RijNr < 0 ? 0 : (RijNr > AantalRijen ? AantalRijen : RijNr);
    return TelMogelijkeCodes(RijLetters.data(), RijZwart.data(), RijWit.data(), rijen);
}

std::int32_t TelMogelijkeCodes(const LetterCode* rijLetters, const std::int32_t* rijZwart,
                               const std::int32_t* rijWit, int rijen) {
    std::int32_t aantal = 0;
    LetterCode kandidaat{};
    for (kandidaat[0] = EersteLetter; kandidaat[0] <= LaatsteLetter; ++kandidaat[0]) {
        for (kandidaat[1] = EersteLetter; kandidaat[1] <= LaatsteLetter; ++kandidaat[1]) {
            for (kandidaat[2] = EersteLetter; kandidaat[2] <= LaatsteLetter; ++kandidaat[2]) {
                for (kandidaat[3] = EersteLetter; kandidaat[3] <= LaatsteLetter; ++kandidaat[3]) {
                    bool klopt = true;
                    for (int s = 0; s < rijen && klopt; ++s) {
                        const Beoordeling b = Beoordeel(rijLetters[s], kandidaat);
                        klopt = b.Zwart == rijZwart[s] && b.Wit == rijWit[s];
                    }
                    if (klopt) {
                        ++aantal;
                    }
                }
            }
        }
    }
    return aantal;
}

}  // namespace quorvant
