// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The fonts the windows use, by family and character height in pixels (point size at 96 dpi).
#pragma once

#include "forms/Graphics.h"

namespace fonts {

using forms::TFont;
using forms::TFontStyle;

inline const TFont MsSansSerif8{"MS Sans Serif", 11, TFontStyle::fsRegular, forms::clWindowText};
inline const TFont MsSansSerif12Bold{"MS Sans Serif", 16, TFontStyle::fsBold, forms::clWindowText};
inline const TFont MsSansSerif14Bold{"MS Sans Serif", 19, TFontStyle::fsBold, forms::clWindowText};
inline const TFont MsSansSerif14{"MS Sans Serif", 19, TFontStyle::fsRegular, forms::clWindowText};
inline const TFont SmallFonts6{"Small Fonts", 8, TFontStyle::fsRegular, forms::clWindowText};
inline const TFont TimesNewRoman8Bold{"Times New Roman", 11, TFontStyle::fsBold, forms::clWindowText};
inline const TFont TimesNewRoman12Bold{"Times New Roman", 16, TFontStyle::fsBold, forms::clWindowText};
inline const TFont Verdana10{"Verdana", 13, TFontStyle::fsRegular, forms::clWindowText};
inline const TFont Verdana12Bold{"Verdana", 16, TFontStyle::fsBold, forms::clWindowText};

// The same font in another colour.
inline TFont InKleur(TFont font, forms::TColor color) {
    font.Color = color;
    return font;
}

}  // namespace fonts
