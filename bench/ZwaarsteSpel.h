// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The costliest game for the counter, played through the record's own operations: hidden
// code BCDE, and AAAA in every row, each scored 0 black 0 white.
#pragma once

#include "engine/Spel.h"
#include "engine/Trekking.h"

#include <memory>

namespace bench {

// Draws B, C, D, E in every series.
class BcdeTrekking final : public quorvant::Trekking {
public:
    void Herzaai() override { volgende_ = 1; }
    int Trek() override { return volgende_++; }

private:
    int volgende_ = 1;
};

// Draws A, A, A, A in every series: "XXXX" puts in AAAA.
class AaaaTrekking final : public quorvant::Trekking {
public:
    void Herzaai() override {}
    int Trek() override { return 0; }
};

// A new game on `spel` with `rijen` rows of AAAA assessed, and AAAA in the input row.
inline void SpeelAAAA(quorvant::Spel& spel, int rijen) {
    spel.GebruikTrekking(std::make_unique<BcdeTrekking>());
    spel.Opnieuw();
    spel.ZetInvoer(quorvant::Code("AAAA"));
    for (int r = 0; r < rijen; ++r) {
        spel.BeoordeelRij();
    }
}

}  // namespace bench
