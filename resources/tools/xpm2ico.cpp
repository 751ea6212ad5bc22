// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Build tool: writes one of the program's pictures as a Windows .ico file (32 x 32, 16 colours).
// Usage: xpm2ico logo|ingedrukt|info <file.ico>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "resources/Plaatjes.h"
#include "resources/tools/Xpm.h"

namespace {

using quorvant::plaatjes::PaletBeeld;

struct Bron {
    std::string_view Naam;
    const char* const* (*Plaatje)();
};

constexpr Bron Bronnen[] = {
    {"logo", &quorvant::plaatjes::Logo},
    {"ingedrukt", &quorvant::plaatjes::LogoIngedrukt},
    {"info", &quorvant::plaatjes::InfoIcoon},
};

void Schrijf16(std::vector<std::uint8_t>& uit, std::uint32_t waarde) {
    uit.push_back(static_cast<std::uint8_t>(waarde & 0xFF));
    uit.push_back(static_cast<std::uint8_t>((waarde >> 8) & 0xFF));
}

void Schrijf32(std::vector<std::uint8_t>& uit, std::uint32_t waarde) {
    Schrijf16(uit, waarde & 0xFFFF);
    Schrijf16(uit, waarde >> 16);
}

// One image of 4 bits per pixel with the whole standard palette and an all-zero AND mask,
// so every pixel shows its own colour. Rows run bottom-up, as in any Windows bitmap.
std::vector<std::uint8_t> MaakIco(const PaletBeeld& beeld) {
    constexpr std::uint32_t kopGrootte = 6 + 16;  // ICONDIR + one ICONDIRENTRY
    constexpr std::uint32_t bitmapKop = 40;       // BITMAPINFOHEADER
    constexpr std::uint32_t paletGrootte = 16 * 4;
    const auto breedte = static_cast<std::uint32_t>(beeld.Breedte);
    const auto hoogte = static_cast<std::uint32_t>(beeld.Hoogte);
    const std::uint32_t kleurRij = (breedte * 4 + 31) / 32 * 4;  // rows pad to 32 bits
    const std::uint32_t maskerRij = (breedte + 31) / 32 * 4;
    const std::uint32_t pixelGrootte = (kleurRij + maskerRij) * hoogte;
    const std::uint32_t beeldGrootte = bitmapKop + paletGrootte + pixelGrootte;

    std::vector<std::uint8_t> uit;
    Schrijf16(uit, 0);  // reserved
    Schrijf16(uit, 1);  // type: icon
    Schrijf16(uit, 1);  // one image
    uit.push_back(static_cast<std::uint8_t>(breedte));  // 256 would be 0; ours are 32
    uit.push_back(static_cast<std::uint8_t>(hoogte));
    uit.push_back(16);  // colours
    uit.push_back(0);
    Schrijf16(uit, 1);  // planes
    Schrijf16(uit, 4);  // bits per pixel
    Schrijf32(uit, beeldGrootte);
    Schrijf32(uit, kopGrootte);

    Schrijf32(uit, bitmapKop);
    Schrijf32(uit, breedte);
    Schrijf32(uit, hoogte * 2);  // colour bitmap and mask stacked
    Schrijf16(uit, 1);
    Schrijf16(uit, 4);
    Schrijf32(uit, 0);  // uncompressed
    Schrijf32(uit, pixelGrootte);
    for (int i = 0; i < 4; ++i) Schrijf32(uit, 0);  // resolution, colours used, important

    for (const std::uint32_t rgb : quorvant::plaatjes::StandaardPalet) {
        uit.push_back(static_cast<std::uint8_t>(rgb & 0xFF));  // blue, green, red, 0
        uit.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
        uit.push_back(static_cast<std::uint8_t>(rgb >> 16));
        uit.push_back(0);
    }

    for (int y = beeld.Hoogte - 1; y >= 0; --y) {
        std::vector<std::uint8_t> rij(kleurRij, 0);
        for (int x = 0; x < beeld.Breedte; ++x) {
            const int nibble = x % 2 == 0 ? 4 : 0;  // the left pixel is the high nibble
            rij[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(beeld.Kleur(x, y) << nibble);
        }
        uit.insert(uit.end(), rij.begin(), rij.end());
    }
    uit.insert(uit.end(), static_cast<std::size_t>(maskerRij * hoogte), 0);
    return uit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: xpm2ico logo|ingedrukt|info <file.ico>\n";
        return 2;
    }
    const std::string_view naam = argv[1];
    const Bron* bron = nullptr;
    for (const Bron& b : Bronnen) {
        if (b.Naam == naam) bron = &b;
    }
    if (bron == nullptr) {
        std::cerr << "xpm2ico: no picture named '" << naam << "'\n";
        return 2;
    }
    try {
        const auto beeld = quorvant::plaatjes::LeesXpm(bron->Plaatje());
        if (beeld.Breedte > 255 || beeld.Hoogte > 255) {
            std::cerr << "xpm2ico: " << naam << " is larger than an icon entry can say\n";
            return 1;
        }
        const auto bytes = MaakIco(beeld);
        std::ofstream bestand(argv[2], std::ios::binary | std::ios::trunc);
        bestand.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        bestand.close();
        if (!bestand) {
            std::cerr << "xpm2ico: cannot write " << argv[2] << "\n";
            std::remove(argv[2]);
            return 1;
        }
    } catch (const std::exception& fout) {
        std::cerr << "xpm2ico: " << naam << ": " << fout.what() << "\n";
        return 1;
    }
    return 0;
}
