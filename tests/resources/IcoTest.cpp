// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Guards the .ico files the build writes: one 32 x 32 image, 16 colours, opaque, the picture's pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "resources/Plaatjes.h"
#include "resources/tools/Xpm.h"

namespace {

std::vector<std::uint8_t> LeesBestand(const char* pad) {
    std::ifstream bestand(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(bestand), std::istreambuf_iterator<char>()};
}

std::uint32_t Getal(const std::vector<std::uint8_t>& b, std::size_t plek, int bytes) {
    std::uint32_t waarde = 0;
    for (int i = bytes - 1; i >= 0; --i) waarde = waarde << 8 | b.at(plek + static_cast<std::size_t>(i));
    return waarde;
}

// Palette entries as the file holds them: blue, green, red, 0.
constexpr std::array<std::array<std::uint8_t, 4>, 16> Palet = {{
    {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0x80, 0}, {0x00, 0x80, 0x00, 0}, {0x00, 0x80, 0x80, 0},  // black maroon green olive
    {0x80, 0x00, 0x00, 0}, {0x80, 0x00, 0x80, 0}, {0x80, 0x80, 0x00, 0}, {0xC0, 0xC0, 0xC0, 0},  // navy purple teal silver
    {0x80, 0x80, 0x80, 0}, {0x00, 0x00, 0xFF, 0}, {0x00, 0xFF, 0x00, 0}, {0x00, 0xFF, 0xFF, 0},  // gray red lime yellow
    {0xFF, 0x00, 0x00, 0}, {0xFF, 0x00, 0xFF, 0}, {0xFF, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0xFF, 0},  // blue fuchsia aqua white
}};

// A header Windows rejects or misreads, the palette out of order or in RGB, pixels flipped,
// nibbles swapped, a mask that hides pixels, or an icon made from the wrong picture.
TEST(Ico, holdsOneOpaque32By32SixteenColourImageOfItsPicture) {
    struct Geval {
        const char* pad;
        const char* const* xpm;
    };
    const Geval gevallen[] = {
        {QUORVANT_ICO, quorvant::plaatjes::Logo()},
        {QUORVANT_INFO_ICO, quorvant::plaatjes::InfoIcoon()},
    };
    constexpr std::size_t beeldPlek = 22, paletPlek = beeldPlek + 40, pixelPlek = paletPlek + 64;
    constexpr std::size_t rijBytes = 16, maskerPlek = pixelPlek + 32 * rijBytes, einde = maskerPlek + 32 * 4;
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.pad);
        const auto ico = LeesBestand(geval.pad);
        ASSERT_EQ(ico.size(), einde);

        EXPECT_EQ(Getal(ico, 0, 2), 0u);  // reserved
        EXPECT_EQ(Getal(ico, 2, 2), 1u);  // an icon
        EXPECT_EQ(Getal(ico, 4, 2), 1u);  // one image
        EXPECT_EQ(ico[6], 32);            // width
        EXPECT_EQ(ico[7], 32);            // height
        EXPECT_EQ(ico[8], 16);            // colours
        EXPECT_EQ(Getal(ico, 10, 2), 1u);  // planes
        EXPECT_EQ(Getal(ico, 12, 2), 4u);  // bits per pixel
        EXPECT_EQ(Getal(ico, 14, 4), einde - beeldPlek);
        EXPECT_EQ(Getal(ico, 18, 4), beeldPlek);

        EXPECT_EQ(Getal(ico, beeldPlek, 4), 40u);
        EXPECT_EQ(Getal(ico, beeldPlek + 4, 4), 32u);
        EXPECT_EQ(Getal(ico, beeldPlek + 8, 4), 64u);  // colours and mask together
        EXPECT_EQ(Getal(ico, beeldPlek + 12, 2), 1u);
        EXPECT_EQ(Getal(ico, beeldPlek + 14, 2), 4u);
        EXPECT_EQ(Getal(ico, beeldPlek + 16, 4), 0u);  // uncompressed

        for (std::size_t i = 0; i < Palet.size(); ++i) {
            for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(ico[paletPlek + 4 * i + j], Palet[i][j]) << "colour " << i;
        }

        const auto beeld = quorvant::plaatjes::ReadXpm(geval.xpm);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Bottom row first; the left pixel of a byte is its high nibble.
                const auto byte = ico[pixelPlek + static_cast<std::size_t>(31 - y) * rijBytes + static_cast<std::size_t>(x / 2)];
                const int kleur = x % 2 == 0 ? byte >> 4 : byte & 0xF;
                ASSERT_EQ(kleur, beeld.ColourAt(x, y)) << "pixel " << x << "," << y;
            }
        }
        for (std::size_t i = maskerPlek; i < einde; ++i) ASSERT_EQ(ico[i], 0) << "mask byte " << i - maskerPlek;
    }
}

}  // namespace
