// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Random draws of letters: a series of four, reseeded before every series.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "engine/Beoordeling.h"

namespace quorvant {

// Where the draws of a new game or of a random series come from. The program uses
// KlokTrekking; a test substitutes its own series to play a chosen hidden code.
class Trekking {
public:
    virtual ~Trekking() = default;
    // Called once before every series of four draws.
    virtual void Herzaai() = 0;
    // A whole number from 0 to 11, each equally likely.
    virtual int Trek() = 0;
};

// Draws from a standard generator reseeded from a clock and a running number of series
// shared by every generator.
class KlokTrekking final : public Trekking {
public:
    // Ticks of some clock; only a change between reseeds matters.
    using Klok = std::function<std::uint64_t()>;

    // Reseeds from the system clock at its finest resolution.
    KlokTrekking();
    // Reseeds from `klok`, so a test can stop the clock.
    explicit KlokTrekking(Klok klok);

    void Herzaai() override;
    int Trek() override;

private:
    Klok klok_;
    std::mt19937_64 generator_;
};

// 0 to 11 without modulo bias: values above the last whole multiple of 12 are drawn again.
int TrekTwaalf(std::mt19937_64& generator);

// Reseeds `trekking` and draws a whole code, position 1 first.
LetterCode TrekCode(Trekking& trekking);

}  // namespace quorvant
