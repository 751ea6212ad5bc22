// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the engine and window tests share: a draw that plays chosen hidden codes, an
// independent count-based scoring, a snapshot of the whole game record, and whole games.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/Beoordeling.h"
#include "engine/Spel.h"
#include "engine/Trekking.h"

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

// The draw of a game record that a window owns, steered by the test while the window lives:
// new games draw from the clock, as the program's do, until Kies names the hidden codes of the
// next ones, which it then plays as VasteTrekking does.
class GestuurdeTrekking final : public Trekking {
public:
    void Kies(std::vector<LetterCode> codes) { gekozen_ = std::make_unique<VasteTrekking>(std::move(codes)); }

    void Herzaai() override { Bron().Herzaai(); }
    int Trek() override { return Bron().Trek(); }

private:
    Trekking& Bron() { return gekozen_ ? static_cast<Trekking&>(*gekozen_) : klok_; }

    KlokTrekking klok_;
    std::unique_ptr<VasteTrekking> gekozen_;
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

// Everything the record holds, to compare a record before and after an operation.
struct Opname {
    LetterCode GeheimeCode;
    LetterCode Invoer;
    std::int32_t RijNr;
    std::array<BeoordeeldeRij, AantalRijen> Rijen;
    friend bool operator==(const Opname&, const Opname&) = default;
};

inline Opname NeemOp(const Spel& spel) {
    Opname opname{spel.GeheimeCode(), spel.Invoer(), spel.RijNr(), {}};
    for (int r = 1; r <= AantalRijen; ++r) {
        opname.Rijen[static_cast<std::size_t>(r - 1)] = spel.RijVan(r);
    }
    return opname;
}

// One turn of a whole game and all that it should give.
struct Beurt {
    const char* gok;
    std::int32_t zwart;
    std::int32_t wit;
    std::int32_t aantal;  // codes still possible after the row
    bool uitdaging = false;
    bool gevonden = false;
    bool einde = false;
};

struct Partij {
    const char* geheim;
    std::vector<Beurt> beurten;
    friend std::ostream& operator<<(std::ostream& os, const Partij& partij) { return os << partij.geheim; }
};

// Games whose counts were worked out by hand: narrowing to one code, a challenge after a
// wrong guess with one code left, and a repeated letter in the hidden code.
inline const std::vector<Partij> HelePartijen = {
    {"BLAB",
     {{"ABCD", 0, 2, 3192},
      {"EFGH", 0, 0, 936},
      {"IJKL", 0, 1, 264},
      {"AABB", 1, 2, 12},
      {"BBAA", 2, 1, 12},
      {"BLAB", 4, 0, 1, false, true}}},
    {"BBAA", {{"AABB", 0, 4, 1, true}, {"BBAA", 4, 0, 1, false, true}}},
    {"CCCC", {{"ABCD", 1, 0, 2916}, {"CCCC", 4, 0, 1, false, true}, {"CCCD", 3, 0, 1, true}}},
};

}  // namespace quorvant::test
