// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A test hook, not the game: runs the program's start-up and prints the hidden code of the
// first game, so a test can compare the codes of separate starts while the game never shows one.
#include <cstdio>

#include "app/Project1.h"
#include "engine/Beoordeling.h"

int main() {
    const Vensterset vensters;
    std::printf("%s\n", quorvant::Tekst(vensters.Zelvar->Spel().GeheimeCode()).c_str());
    return 0;
}
