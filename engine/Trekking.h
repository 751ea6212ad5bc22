// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Random draws of letters: a series of four, reseeded before every series.
#pragma once

#include <cstdint>
#include <random>

#include "Beoordeling.h"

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

// Draws from a standard generator reseeded from the clock at its finest resolution and a
// running number of series.
class KlokTrekking final : public Trekking {
public:
    void Herzaai() override;
    int Trek() override;

private:
    std::mt19937_64 generator_;
};

// 0 to 11 without modulo bias: values above the last whole multiple of 12 are drawn again.
int TrekTwaalf(std::mt19937_64& generator);

// Reseeds `trekking` and draws a whole code, position 1 first.
LetterCode TrekCode(Trekking& trekking);

}  // namespace quorvant
