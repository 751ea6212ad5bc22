// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Guards the pictures: their size and colours, and the pressed logo differing only by its stroke.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/Plaatjes.h"
#include "resources/tools/Xpm.h"

namespace {

using quorvant::plaatjes::ReadXpm;
using quorvant::plaatjes::PalettePicture;

// Colour numbers of the standard palette.
constexpr std::uint8_t Zwart = 0, Kastanje = 1, Zilver = 7, Grijs = 8, Rood = 9, Wit = 15;
constexpr int Maat = 32;

std::set<std::uint8_t> GebruikteKleuren(const PalettePicture& beeld) {
    return {beeld.Colours.begin(), beeld.Colours.end()};
}

// A picture drawn outside the palette, with a transparent pixel, at another size or with a
// stray colour outside its description.
TEST(Plaatjes, eachIs32By32OpaqueInTheColoursOfItsDescription) {
    struct Geval {
        const char* naam;
        const char* const* xpm;
        std::set<std::uint8_t> kleuren;
    };
    const Geval gevallen[] = {
        {"Logo", quorvant::plaatjes::Logo(), {Wit, Zwart, Rood}},
        {"LogoIngedrukt", quorvant::plaatjes::LogoIngedrukt(), {Wit, Zwart, Rood}},
        {"InfoIcoon", quorvant::plaatjes::InfoIcoon(), {Zilver, Rood, Wit, Kastanje, Grijs}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        PalettePicture beeld;
        ASSERT_NO_THROW(beeld = ReadXpm(geval.xpm));
        EXPECT_EQ(beeld.Width, Maat);
        EXPECT_EQ(beeld.Height, Maat);
        EXPECT_EQ(GebruikteKleuren(beeld), geval.kleuren);
    }
}

struct Streep {
    int eerste = -1;  // leftmost red column in a row
    int aantal = 0;   // red pixels in that row
};

std::vector<Streep> StreepPerRij(const PalettePicture& beeld) {
    std::vector<Streep> rijen(static_cast<std::size_t>(beeld.Height));
    for (int y = 0; y < beeld.Height; ++y) {
        auto& rij = rijen[static_cast<std::size_t>(y)];
        for (int x = beeld.Width - 1; x >= 0; --x) {
            if (beeld.ColourAt(x, y) == Rood) {
                rij.eerste = x;
                ++rij.aantal;
            }
        }
    }
    return rijen;
}

// A stroke that is broken, wider or narrower than two pixels, runs up to the right, or
// misses the corner it must start or end in.
TEST(Plaatjes, redStrokeIsTwoPixelsWideRunningDownToTheRight) {
    const auto logo = StreepPerRij(ReadXpm(quorvant::plaatjes::Logo()));
    const auto ingedrukt = StreepPerRij(ReadXpm(quorvant::plaatjes::LogoIngedrukt()));
    for (const auto* streep : {&logo, &ingedrukt}) {
        SCOPED_TRACE(streep == &logo ? "Logo" : "LogoIngedrukt");
        for (std::size_t y = 0; y < streep->size(); ++y) {
            SCOPED_TRACE("row " + std::to_string(y));
            EXPECT_EQ((*streep)[y].aantal, 2);
            if (y > 0) {
                const int stap = (*streep)[y].eerste - (*streep)[y - 1].eerste;
                EXPECT_TRUE(stap == 0 || stap == 1) << "step " << stap;
            }
        }
    }
    EXPECT_EQ(logo.front().eerste, 0) << "the logo's stroke starts in the upper left corner";
    EXPECT_EQ(ingedrukt.back().eerste + 1, Maat - 1) << "the pressed stroke ends in the lower right corner";
}

// The pressed logo drawn with other letters, or its stroke still over the first letter.
TEST(Plaatjes, pressedLogoDiffersOnlyWhereTheStrokeMovedFromFirstToSecondLetter) {
    const auto logo = ReadXpm(quorvant::plaatjes::Logo());
    const auto ingedrukt = ReadXpm(quorvant::plaatjes::LogoIngedrukt());
    int eersteLetterBedekt = 0, tweedeLetterBedekt = 0;
    for (int y = 0; y < Maat; ++y) {
        for (int x = 0; x < Maat; ++x) {
            const auto a = logo.ColourAt(x, y), b = ingedrukt.ColourAt(x, y);
            if (a == b) {
                EXPECT_NE(a, Rood) << "both strokes cover " << x << "," << y;
                continue;
            }
            EXPECT_TRUE((a == Rood) != (b == Rood)) << "letters differ at " << x << "," << y;
            // The letters stand side by side, the first in the left half.
            if (a == Rood && b == Zwart) {
                ++eersteLetterBedekt;
                EXPECT_LT(x, Maat / 2) << "the logo's stroke covers the second letter at " << x << "," << y;
            }
            if (b == Rood && a == Zwart) {
                ++tweedeLetterBedekt;
                EXPECT_GE(x, Maat / 2) << "the pressed stroke covers the first letter at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(eersteLetterBedekt, 0) << "the logo's stroke misses the first letter";
    EXPECT_GT(tweedeLetterBedekt, 0) << "the pressed stroke misses the second letter";
}

// A frame that is not square or a shadow that is solid or falls elsewhere than lower right.
TEST(Plaatjes, infoIconIsASquareFrameWithAChequeredShadowLowerRight) {
    const auto icoon = ReadXpm(quorvant::plaatjes::InfoIcoon());
    int links = Maat, boven = Maat, rechts = -1, onder = -1;
    for (int y = 0; y < Maat; ++y) {
        for (int x = 0; x < Maat; ++x) {
            const auto k = icoon.ColourAt(x, y);
            if (k == Rood || k == Wit || k == Kastanje) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                boven = std::min(boven, y);
                onder = std::max(onder, y);
            }
        }
    }
    ASSERT_GE(rechts, 0);
    EXPECT_EQ(rechts - links, onder - boven) << "the frame is not square";
    EXPECT_EQ(icoon.ColourAt(0, 0), Zilver) << "the ground is silver";
    EXPECT_EQ(icoon.ColourAt((links + rechts) / 2, (boven + onder) / 2), Zilver) << "a frame, not a filled square";
    int schaduw = 0;
    for (int y = 0; y < Maat; ++y) {
        for (int x = 0; x < Maat; ++x) {
            if (icoon.ColourAt(x, y) != Grijs) continue;
            ++schaduw;
            EXPECT_TRUE(x > rechts || y > onder) << "shadow inside or above the frame at " << x << "," << y;
            EXPECT_FALSE(x + 1 < Maat && icoon.ColourAt(x + 1, y) == Grijs) << "solid shadow at " << x << "," << y;
            EXPECT_FALSE(y + 1 < Maat && icoon.ColourAt(x, y + 1) == Grijs) << "solid shadow at " << x << "," << y;
        }
    }
    EXPECT_GT(schaduw, 0);
}

// The reader accepting what an opaque 16-colour icon cannot hold, or misreading what it can.
TEST(Xpm, refusesTransparentForeignAndMalformedPictures) {
    struct Geval {
        const char* fout;
        std::vector<const char*> xpm;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"transparent pixel", {"2 1 2 1", ". c #FFFFFF", "x c None", ".x"}, "transparent"},
        {"colour outside the palette", {"2 1 1 1", ". c #FF8000", ".."}, "not in the standard"},
        {"colour by name", {"2 1 1 1", ". c white", ".."}, "not #RRGGBB"},
        {"no colour context", {"2 1 1 1", ". m #FFFFFF", ".."}, "no c value"},
        {"short row", {"2 2 1 1", ". c #FFFFFF", "..", "."}, "row 1"},
        {"undefined key", {"2 1 1 1", ". c #FFFFFF", ".x"}, "undefined colour 'x'"},
        {"key defined twice", {"1 1 2 1", ". c #FFFFFF", ". c #000000", "."}, "twice"},
        {"bad header", {"2 x 1 1", ". c #FFFFFF", ".."}, "bad header"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.fout);
        try {
            ReadXpm(geval.xpm.data());
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& fout) {
            EXPECT_NE(std::string(fout.what()).find(geval.melding), std::string::npos) << fout.what();
        }
    }
}

// Keys of two characters, lower-case hex and other contexts before "c" read to the wrong colour.
TEST(Xpm, readsColourNumbersRowByRowFromTheTop) {
    const char* const xpm[] = {"3 2 3 2", "aa m #FFFFFF c #800000", "ab c #c0c0c0", "ba c #00ffff",
                               "aaabba", "baaaab"};
    const auto beeld = ReadXpm(xpm);
    ASSERT_EQ(beeld.Width, 3);
    ASSERT_EQ(beeld.Height, 2);
    EXPECT_EQ(beeld.Colours, (std::vector<std::uint8_t>{Kastanje, Zilver, 14, 14, Kastanje, Zilver}));
}

}  // namespace
