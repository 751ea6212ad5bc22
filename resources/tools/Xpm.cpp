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

// Turns an in-memory XPM array into a picture of palette numbers, one byte per pixel in row order.
// ReadXpm takes the header, then the colour lines, then the rows, since each stage needs the
// counts or keys of the one before. Every check that fails goes through Fail, which throws
// std::invalid_argument, so a caller gets a complete picture or none.
[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument("XPM: " + what); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The palette number of one colour line's "c" value.
std::uint8_t PaletteIndex(std::string_view key, const std::string& value) {
    // Tested before the hex form, so that transparency in any letter case gets its own message.
    if (EqualIgnoringCase(value, "None")) {
        Fail("colour '" + std::string(key) + "' is transparent (None)");
    }
    const bool hex = value.size() == 7 && value[0] == '#' &&
                     std::all_of(value.begin() + 1, value.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!hex) {
        Fail("colour '" + std::string(key) + "' is " + value + ", not #RRGGBB");
    }
    // The check above leaves exactly six hex digits, so the conversion can neither fail nor
    // overflow: "#FF0000" gives 0xFF0000.
    const auto rgb = static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16));
    const auto found = std::ranges::find(StandardPalette, rgb);
    if (found == StandardPalette.end()) {
        Fail("colour " + value + " is not in the standard 16-colour palette");
    }
    return static_cast<std::uint8_t>(found - StandardPalette.begin());
}

}  // namespace

PalettePicture ReadXpm(const char* const* xpm) {
    if (xpm == nullptr || xpm[0] == nullptr) Fail("no header line");
    std::istringstream header(xpm[0]);
    int width = 0, height = 0, colourCount = 0, charsPerPixel = 0;
    // Only the first four numbers are read; anything after them in the header is ignored.
    if (!(header >> width >> height >> colourCount >> charsPerPixel) || width <= 0 ||
        height <= 0 || colourCount <= 0 || charsPerPixel <= 0) {
        Fail(std::string("bad header line '") + xpm[0] + "'");
    }
    const auto tpp = static_cast<std::size_t>(charsPerPixel);

    // The transparent comparator lets the pixel loop look up a string_view without building a
    // string for each pixel.
    std::map<std::string, std::uint8_t, std::less<>> colours;
    for (int i = 1; i <= colourCount; ++i) {
        const char* line = xpm[i];
        if (line == nullptr || std::strlen(line) < tpp) Fail("colour line " + std::to_string(i) + " missing");
        // Cut by length, not read as a word, because a key may itself be a space.
        const std::string key(line, tpp);
        std::istringstream rest(line + tpp);
        // Pairs of context and value; only the colour context "c" counts.
        std::string context, value, colourValue;
        // For "s name c #FF0000" the first pass skips the pair "s name" and the second takes
        // "#FF0000".
        while (rest >> context >> value) {
            if (context == "c") {
                colourValue = value;
                break;
            }
        }
        if (colourValue.empty()) Fail("colour '" + key + "' has no c value");
        // The value is checked before the key is inserted, so a repeated key with a bad colour is
        // reported for the colour.
        if (!colours.emplace(key, PaletteIndex(key, colourValue)).second) {
            Fail("colour '" + key + "' defined twice");
        }
    }

    PalettePicture picture{width, height, {}};
    picture.Colours.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Rows follow the header and the colour lines: with 5 colours, row 0 is entry 6.
        const char* row = xpm[1 + colourCount + y];
        if (row == nullptr || std::strlen(row) != tpp * static_cast<std::size_t>(width)) {
            Fail("row " + std::to_string(y) + " is not " + std::to_string(width) + " pixels wide");
        }
        for (int x = 0; x < width; ++x) {
            // With 2 characters per pixel, pixel 3 is the two characters from offset 6.
            const std::string_view key(row + tpp * static_cast<std::size_t>(x), tpp);
            const auto colour = colours.find(key);
            if (colour == colours.end()) {
                Fail("row " + std::to_string(y) + " uses undefined colour '" + std::string(key) + "'");
            }
            picture.Colours.push_back(colour->second);
        }
    }
    return picture;
}

}  // namespace quorvant::plaatjes
