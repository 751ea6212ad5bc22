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

using quorvant::plaatjes::PalettePicture;

struct Source {
    std::string_view Name;
    const char* const* (*Picture)();
};

constexpr Source Sources[] = {
    {"logo", &quorvant::plaatjes::Logo},
    {"ingedrukt", &quorvant::plaatjes::LogoIngedrukt},
    {"info", &quorvant::plaatjes::InfoIcoon},
};

void Write16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Write32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Write16(out, value & 0xFFFF);
    Write16(out, value >> 16);
}

// One image of 4 bits per pixel with the whole standard palette and an all-zero AND mask,
// so every pixel shows its own colour. Rows run bottom-up, as in any Windows bitmap.
std::vector<std::uint8_t> MakeIco(const PalettePicture& picture) {
    constexpr std::uint32_t headerSize = 6 + 16;   // ICONDIR + one ICONDIRENTRY
    constexpr std::uint32_t bitmapHeader = 40;     // BITMAPINFOHEADER
    constexpr std::uint32_t paletteSize = 16 * 4;
    const auto width = static_cast<std::uint32_t>(picture.Width);
    const auto height = static_cast<std::uint32_t>(picture.Height);
    const std::uint32_t colourRow = (width * 4 + 31) / 32 * 4;  // rows pad to 32 bits
    const std::uint32_t maskRow = (width + 31) / 32 * 4;
    const std::uint32_t pixelSize = (colourRow + maskRow) * height;
    const std::uint32_t imageSize = bitmapHeader + paletteSize + pixelSize;

    std::vector<std::uint8_t> out;
    Write16(out, 0);  // reserved
    Write16(out, 1);  // type: icon
    Write16(out, 1);  // one image
    out.push_back(static_cast<std::uint8_t>(width));  // 256 would be 0; ours are 32
    out.push_back(static_cast<std::uint8_t>(height));
    out.push_back(16);  // colours
    out.push_back(0);
    Write16(out, 1);  // planes
    Write16(out, 4);  // bits per pixel
    Write32(out, imageSize);
    Write32(out, headerSize);

    Write32(out, bitmapHeader);
    Write32(out, width);
    Write32(out, height * 2);  // colour bitmap and mask stacked
    Write16(out, 1);
    Write16(out, 4);
    Write32(out, 0);  // uncompressed
    Write32(out, pixelSize);
    for (int i = 0; i < 4; ++i) Write32(out, 0);  // resolution, colours used, important

    for (const std::uint32_t rgb : quorvant::plaatjes::StandardPalette) {
        out.push_back(static_cast<std::uint8_t>(rgb & 0xFF));  // blue, green, red, 0
        out.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>(rgb >> 16));
        out.push_back(0);
    }

    for (int y = picture.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourRow, 0);
        for (int x = 0; x < picture.Width; ++x) {
            const int nibble = x % 2 == 0 ? 4 : 0;  // the left pixel is the high nibble
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(picture.ColourAt(x, y) << nibble);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    out.insert(out.end(), static_cast<std::size_t>(maskRow * height), 0);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: xpm2ico logo|ingedrukt|info <file.ico>\n";
        return 2;
    }
    const std::string_view name = argv[1];
    const Source* source = nullptr;
    for (const Source& candidate : Sources) {
        if (candidate.Name == name) source = &candidate;
    }
    if (source == nullptr) {
        std::cerr << "xpm2ico: no picture named '" << name << "'\n";
        return 2;
    }
    try {
        const auto picture = quorvant::plaatjes::ReadXpm(source->Picture());
        if (picture.Width > 255 || picture.Height > 255) {
            std::cerr << "xpm2ico: " << name << " is larger than an icon entry can say\n";
            return 1;
        }
        const auto bytes = MakeIco(picture);
        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::cerr << "xpm2ico: cannot write " << argv[2] << "\n";
            std::remove(argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "xpm2ico: " << name << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
