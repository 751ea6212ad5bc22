// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The engine under libFuzzer: the input plays new games and turns, and every step is checked
// against what the rules promise, with an independent count-based scoring and a plain filter
// of the codes as the judges.
//
// Input: the first four bytes are the first hidden code, then commands, spaces and newlines
// ignored: '+' and four bytes start a new game with that hidden code, '=' submits the input
// row again, any other byte and the three after it are the next guess, then submitted. A byte
// b stands for the letter 'A' + (b + 7) % 12, so "A" to "L" stand for themselves and a seed
// reads as a game: "BLAB ABCD EFGH =+CCCC CCCD".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Beoordeling.h"
#include "tests/support/SpelHulp.h"
#include "engine/Spel.h"

namespace {

using namespace quorvant;
using test::NeemOp;
using test::Opname;
using test::TelBeoordeling;

// Long inputs only repeat what short ones reach (at most twelve rows a game) and cost a count
// per turn, so the commands after the first 48 are ignored.
constexpr int MaxOpdrachten = 48;

[[noreturn]] void Fout(const char* wat, int opdracht, const Spel& spel) {
    std::fprintf(stderr, "engine fault after command %d: %s (hidden %s, RijNr %d, Invoer %s)\n", opdracht, wat,
                 Tekst(spel.GeheimeCode()).c_str(), spel.RijNr(), Tekst(spel.Invoer()).c_str());
    std::abort();
}

#define EIS(voorwaarde)                          \
    do {                                         \
        if (!(voorwaarde)) {                     \
            Fout(#voorwaarde, opdracht, spel);   \
        }                                        \
    } while (false)

class Lezer {
public:
    Lezer(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next byte that is not a space or a newline, if any.
    std::optional<std::uint8_t> Byte() {
        while (plek_ < size_) {
            const std::uint8_t b = data_[plek_++];
            if (b != ' ' && b != '\n') {
                return b;
            }
        }
        return std::nullopt;
    }

    std::optional<LetterCode> Code(std::optional<std::uint8_t> eerste) {
        LetterCode code{};
        for (std::size_t k = 0; k < code.size(); ++k) {
            const std::optional<std::uint8_t> b = k == 0 ? eerste : Byte();
            if (!b) {
                return std::nullopt;
            }
            code[k] = static_cast<Letter>(EersteLetter + (*b + 7) % AantalLetters);
        }
        return code;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t plek_ = 0;
};

// The fourteen results: nothing negative, at most four, four black only for the code itself,
// and never three black with one white.
bool EenVanDeVeertien(const Beoordeling& b, bool gelijk) {
    return b.Zwart >= 0 && b.Wit >= 0 && b.Zwart + b.Wit <= CodeLengte && !(b.Zwart == 3 && b.Wit == 1) &&
           (b.Zwart == CodeLengte) == gelijk && (b.Zwart < CodeLengte || b.Wit == 0);
}

// Every code, for the plain filter that each game narrows row by row.
std::vector<LetterCode> AlleCodes() {
    std::vector<LetterCode> codes;
    codes.reserve(AantalCodes);
    for (int n = 0; n < AantalCodes; ++n) {
        codes.push_back(test::CodeNummer(n));
    }
    return codes;
}

void NieuwSpel(Spel& spel, const LetterCode& geheim, int opdracht) {
    const Opname voor = NeemOp(spel);
    spel.GebruikTrekking(std::make_unique<test::VasteTrekking>(std::vector<LetterCode>{geheim}));
    spel.Opnieuw();
    EIS(spel.RijNr() == 1);
    EIS(spel.GeheimeCode() == geheim);
    EIS(spel.Invoer() == quorvant::Code("ABCD"));
    // Earlier rows stay until a turn overwrites them; nothing reads them meanwhile.
    EIS(NeemOp(spel).Rijen == voor.Rijen);
    EIS(spel.BerekenAantal() == AantalCodes);
}

// One turn on the current Invoer. `mogelijk` holds the codes that agree with every row of
// this game so far, by the count-based scoring; the turn narrows it to recount independently.
void Beurt(Spel& spel, std::vector<LetterCode>& mogelijk, int opdracht) {
    const Opname voor = NeemOp(spel);
    const std::optional<BeurtUitslag> uitslag = spel.BeoordeelRij();
    if (voor.RijNr > AantalRijen) {
        EIS(!uitslag.has_value());
        EIS(NeemOp(spel) == voor);
        return;
    }
    EIS(uitslag.has_value());
    const int r = voor.RijNr;
    const LetterCode& gok = voor.Invoer;
    const LetterCode& geheim = voor.GeheimeCode;

    const Beoordeling score = Beoordeel(gok, geheim);
    EIS(score == Beoordeel(geheim, gok));
    EIS(score == TelBeoordeling(gok, geheim));
    EIS(EenVanDeVeertien(score, gok == geheim));
    // Against the previous row as well, a pair of codes the hidden code does not choose.
    if (r > 1) {
        const LetterCode& vorige = spel.RijVan(r - 1).Letters;
        const Beoordeling onderling = Beoordeel(gok, vorige);
        EIS(onderling == Beoordeel(vorige, gok));
        EIS(onderling == TelBeoordeling(gok, vorige));
        EIS(EenVanDeVeertien(onderling, gok == vorige));
    }

    EIS(uitslag->Rij == r);
    EIS(uitslag->Score == score);
    EIS(uitslag->Gok == gok);
    EIS(spel.RijVan(r) == (BeoordeeldeRij{gok, score}));
    EIS(spel.RijNr() == r + 1);
    EIS(spel.Invoer() == gok && spel.GeheimeCode() == geheim);
    for (int s = 1; s < r; ++s) {
        EIS(spel.RijVan(s) == voor.Rijen[static_cast<std::size_t>(s - 1)]);
    }
    // The hidden code agrees with every row, so it is always counted.
    for (int s = 1; s <= r; ++s) {
        EIS(TelBeoordeling(spel.RijVan(s).Letters, geheim) == spel.RijVan(s).Score);
    }
    std::erase_if(mogelijk, [&](const LetterCode& code) { return TelBeoordeling(gok, code) != score; });
    EIS(std::find(mogelijk.begin(), mogelijk.end(), geheim) != mogelijk.end());
    EIS(uitslag->Aantal >= 1);
    EIS(uitslag->Aantal == static_cast<std::int32_t>(mogelijk.size()));
    EIS(uitslag->Gevonden == (score.Zwart == CodeLengte));
    EIS(uitslag->Uitdaging == (uitslag->Aantal == 1 && !uitslag->Gevonden && r < AantalRijen));
    EIS(uitslag->Einde == (r == AantalRijen));
    // Between turns the count stays the one the turn gave.
    EIS(spel.BerekenAantal() == uitslag->Aantal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lezer lezer(data, size);
    int opdracht = 0;
    const std::optional<LetterCode> eerste = lezer.Code(lezer.Byte());
    if (!eerste) {
        return 0;
    }
    Spel spel;
    NieuwSpel(spel, *eerste, opdracht);
    static const std::vector<LetterCode> alle = AlleCodes();
    std::vector<LetterCode> mogelijk = alle;

    while (++opdracht <= MaxOpdrachten) {
        const std::optional<std::uint8_t> b = lezer.Byte();
        if (!b) {
            break;
        }
        if (*b == '+') {
            const std::optional<LetterCode> geheim = lezer.Code(lezer.Byte());
            if (!geheim) {
                break;
            }
            NieuwSpel(spel, *geheim, opdracht);
            mogelijk = alle;
        } else if (*b == '=') {
            Beurt(spel, mogelijk, opdracht);
        } else {
            const std::optional<LetterCode> gok = lezer.Code(b);
            if (!gok) {
                break;
            }
            spel.ZetInvoer(*gok);
            Beurt(spel, mogelijk, opdracht);
        }
    }
    return 0;
}
