// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Speed of the scoring rule and of the possibility counter, the cost of every turn.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "engine/Beoordeling.h"
#include "engine/Spel.h"
#include "engine/Teller.h"
#include "bench/ZwaarsteSpel.h"

namespace {

using quorvant::AantalLetters;
using quorvant::Code;
using quorvant::EersteLetter;
using quorvant::LetterCode;
using quorvant::BeoordeeldeRij;
using quorvant::Spel;

// One scoring. The pairs come from a table filled at run time, so the constexpr rule
// cannot be folded away; cycling through them keeps the branches honest.
void Beoordeel(benchmark::State& state) {
    constexpr std::size_t paren = 4096;
    std::mt19937 generator(1);
    std::uniform_int_distribution<int> trek(0, AantalLetters - 1);
    std::vector<LetterCode> gokken(paren);
    std::vector<LetterCode> codes(paren);
    for (std::size_t i = 0; i < paren; ++i) {
        for (auto& l : gokken[i]) l = static_cast<char>(EersteLetter + trek(generator));
        for (auto& l : codes[i]) l = static_cast<char>(EersteLetter + trek(generator));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvant::Beoordeel(gokken[i], codes[i]));
        i = (i + 1) % paren;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Beoordeel);

// Items are the scorings the rule needs with an early exit at the first disagreeing row, so
// every count reports comparable scorings per second.
void TelOpAantal(benchmark::State& state, const Spel& spel, std::int64_t beoordelingen) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(spel.BerekenAantal());
    }
    state.SetItemsProcessed(state.iterations() * beoordelingen);
}

// The count after a first row ABCD scored 0 black 2 white: 20736 scorings.
void BerekenAantalNaEenRij(benchmark::State& state) {
    const BeoordeeldeRij rij{Code("ABCD"), {0, 2}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvant::TelMogelijkeCodes({&rij, 1}));
    }
    state.SetItemsProcessed(state.iterations() * 20736);
}
BENCHMARK(BerekenAantalNaEenRij)->Unit(benchmark::kMicrosecond);

// The worst realistic count: twelve rows AAAA, each 0 black 0 white, counted after row 12.
// The 14641 codes without A pass all twelve rows, the other 6095 fail the first: 181787
// scorings.
void BerekenAantalTwaalfRijenAAAA(benchmark::State& state) {
    Spel spel;
    bench::SpeelAAAA(spel, 12);
    if (spel.BerekenAantal() != 14641) {
        state.SkipWithError("the game did not give twelve rows AAAA 0/0");
    }
    TelOpAantal(state, spel, 14641 * 12 + 6095);
}
BENCHMARK(BerekenAantalTwaalfRijenAAAA)->Unit(benchmark::kMicrosecond);

}  // namespace
