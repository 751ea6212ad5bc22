// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Colours and fonts as the windows describe them: colour names and pixel-height fonts.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// 0x00BBGGRR for plain colours; the high bit marks a system colour, resolved by the style.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
inline constexpr TColor clWindow = static_cast<TColor>(0x80000005);
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008);

constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }

enum class TFontStyle { fsRegular, fsBold };

// Height is the character height in pixels at 96 dpi (the glyph height without leading).
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;
    TFontStyle Style = TFontStyle::fsRegular;
    TColor Color = clWindowText;
};

}  // namespace forms
