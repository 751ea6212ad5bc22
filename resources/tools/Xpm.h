// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Reads XPM pictures drawn in the standard 16-colour palette: for the icon tool and the tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvant::plaatjes {

// The standard 16-colour Windows palette as 0xRRGGBB, in the order of colour numbers 0 to 15.
inline constexpr std::array<std::uint32_t, 16> StandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A picture as colour numbers into StandardPalette, row by row from the top.
struct PalettePicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Colours;  // Width * Height entries

    std::uint8_t ColourAt(int x, int y) const {
        return Colours[static_cast<std::size_t>(y * Width + x)];
    }
};

// Decodes XPM text whose colours are all "#RRGGBB" values of StandardPalette. Throws
// std::invalid_argument naming the fault for malformed text, a colour outside the palette
// and a transparent colour ("None"): an icon made from it must be opaque.
PalettePicture ReadXpm(const char* const* xpm);

}  // namespace quorvant::plaatjes
