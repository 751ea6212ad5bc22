// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The clock-seeded generator and the unbiased draw of one letter.
#include "engine/Trekking.h"

#include <atomic>
#include <chrono>
#include <utility>

namespace quorvant {

namespace {
// Shared by every generator, so that two series started within one clock tick get
// different seeds also on two generators (the game's and the input row's) and on
// platforms whose clock ticks coarsely.
std::atomic<std::uint64_t> reeksen{0};
}  // namespace

KlokTrekking::KlokTrekking()
    : KlokTrekking([] {
          return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
      }) {}

KlokTrekking::KlokTrekking(Klok klok) : klok_(std::move(klok)) {}

void KlokTrekking::Herzaai() {
    const std::uint64_t klok = klok_();
    const std::uint64_t reeks = reeksen.fetch_add(1, std::memory_order_relaxed) + 1;
    std::seed_seq zaad{static_cast<std::uint32_t>(klok), static_cast<std::uint32_t>(klok >> 32),
                       static_cast<std::uint32_t>(reeks), static_cast<std::uint32_t>(reeks >> 32)};
    generator_.seed(zaad);
}

int KlokTrekking::Trek() { return TrekTwaalf(generator_); }

int TrekTwaalf(std::mt19937_64& generator) {
    constexpr std::uint64_t grens =
        std::mt19937_64::max() - (std::mt19937_64::max() % AantalLetters + 1) % AantalLetters;
    std::uint64_t waarde = 0;
    do {
        waarde = generator();
    } while (waarde > grens);
    return static_cast<int>(waarde % AantalLetters);
}

LetterCode TrekCode(Trekking& trekking) {
    trekking.Herzaai();
    LetterCode code{};
    for (auto& letter : code) {
        letter = static_cast<Letter>(EersteLetter + trekking.Trek());
    }
    return code;
}

}  // namespace quorvant
