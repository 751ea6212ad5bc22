// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Decodes XPM text into colour numbers of the standard palette, refusing what an icon cannot hold.
#include "resources/tools/Xpm.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvant::plaatjes {

namespace {

[[noreturn]] void Fout(const std::string& wat) { throw std::invalid_argument("XPM: " + wat); }

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The palette number of one colour line's "c" value.
std::uint8_t PaletNummer(std::string_view sleutel, const std::string& waarde) {
    if (GelijkZonderHoofdletters(waarde, "None")) {
        Fout("colour '" + std::string(sleutel) + "' is transparent (None)");
    }
    const bool hex = waarde.size() == 7 && waarde[0] == '#' &&
                     std::all_of(waarde.begin() + 1, waarde.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!hex) {
        Fout("colour '" + std::string(sleutel) + "' is " + waarde + ", not #RRGGBB");
    }
    const auto rgb = static_cast<std::uint32_t>(std::stoul(waarde.substr(1), nullptr, 16));
    const auto plek = std::ranges::find(StandaardPalet, rgb);
    if (plek == StandaardPalet.end()) {
        Fout("colour " + waarde + " is not in the standard 16-colour palette");
    }
    return static_cast<std::uint8_t>(plek - StandaardPalet.begin());
}

}  // namespace

PaletBeeld LeesXpm(const char* const* xpm) {
    if (xpm == nullptr || xpm[0] == nullptr) Fout("no header line");
    std::istringstream kop(xpm[0]);
    int breedte = 0, hoogte = 0, aantalKleuren = 0, tekensPerPixel = 0;
    if (!(kop >> breedte >> hoogte >> aantalKleuren >> tekensPerPixel) || breedte <= 0 ||
        hoogte <= 0 || aantalKleuren <= 0 || tekensPerPixel <= 0) {
        Fout(std::string("bad header line '") + xpm[0] + "'");
    }
    const auto tpp = static_cast<std::size_t>(tekensPerPixel);

    std::map<std::string, std::uint8_t, std::less<>> kleuren;
    for (int i = 1; i <= aantalKleuren; ++i) {
        const char* regel = xpm[i];
        if (regel == nullptr || std::strlen(regel) < tpp) Fout("colour line " + std::to_string(i) + " missing");
        const std::string sleutel(regel, tpp);
        std::istringstream rest(regel + tpp);
        // Pairs of context and value; only the colour context "c" counts.
        std::string soort, waarde, kleurWaarde;
        while (rest >> soort >> waarde) {
            if (soort == "c") {
                kleurWaarde = waarde;
                break;
            }
        }
        if (kleurWaarde.empty()) Fout("colour '" + sleutel + "' has no c value");
        if (!kleuren.emplace(sleutel, PaletNummer(sleutel, kleurWaarde)).second) {
            Fout("colour '" + sleutel + "' defined twice");
        }
    }

    PaletBeeld beeld{breedte, hoogte, {}};
    beeld.Kleuren.reserve(static_cast<std::size_t>(breedte) * static_cast<std::size_t>(hoogte));
    for (int y = 0; y < hoogte; ++y) {
        const char* rij = xpm[1 + aantalKleuren + y];
        if (rij == nullptr || std::strlen(rij) != tpp * static_cast<std::size_t>(breedte)) {
            Fout("row " + std::to_string(y) + " is not " + std::to_string(breedte) + " pixels wide");
        }
        for (int x = 0; x < breedte; ++x) {
            const std::string_view sleutel(rij + tpp * static_cast<std::size_t>(x), tpp);
            const auto kleur = kleuren.find(sleutel);
            if (kleur == kleuren.end()) {
                Fout("row " + std::to_string(y) + " uses undefined colour '" + std::string(sleutel) + "'");
            }
            beeld.Kleuren.push_back(kleur->second);
        }
    }
    return beeld;
}

}  // namespace quorvant::plaatjes
