// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The possibility counter: how many codes agree with every assessed row, and the fast
// scoring of one guess against all codes that it is built on.
#pragma once

#include <cstdint>
#include <span>

#include "engine/Beoordeling.h"

namespace quorvant {

inline constexpr int AantalRijen = 12;

// One assessed row of the record.
struct BeoordeeldeRij {
    LetterCode Letters{};
    Beoordeling Score{};
    friend constexpr bool operator==(const BeoordeeldeRij&, const BeoordeeldeRij&) = default;
};

// Scores `gok` against every code at once: for code number n (lexicographic, 0 is AAAA, 20735
// is LLLL) zwart[n] is the black count and samen[n] black plus white, as Beoordeel gives them.
// Both spans hold AantalCodes entries.
void BeoordeelAlleCodes(const LetterCode& gok, std::span<std::uint8_t> zwart, std::span<std::uint8_t> samen);

// Codes that score every one of `rijen` exactly as recorded. Each row is scored for all
// codes in one pass without branches, so the cost does not depend on the rows.
std::int32_t TelMogelijkeCodes(std::span<const BeoordeeldeRij> rijen);

}  // namespace quorvant
