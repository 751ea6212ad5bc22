// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Build tool: writes the logo as a PNG for the desktop's icon theme, each picture pixel a
// square of whole pixels, so a larger icon stays as crisp as the 32 x 32 drawing.
// Usage: logo2png <factor> <file.png>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "resources/Plaatjes.h"
#include "resources/tools/Xpm.h"

namespace {

// The palette numbers blown up by `factor` in both directions, in the standard palette.
QImage Enlarged(const quorvant::plaatjes::PalettePicture& picture, int factor) {
    QImage large(picture.Width * factor, picture.Height * factor, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (const std::uint32_t rgb : quorvant::plaatjes::StandardPalette) {
        palette.push_back(qRgb(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                             static_cast<int>(rgb & 0xFF)));
    }
    large.setColorTable(palette);
    for (int y = 0; y < large.height(); ++y) {
        uchar* row = large.scanLine(y);
        for (int x = 0; x < large.width(); ++x) {
            row[x] = picture.ColourAt(x / factor, y / factor);
        }
    }
    return large;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: logo2png <factor> <file.png>\n";
        return 2;
    }
    const int factor = std::atoi(argv[1]);
    if (factor < 1 || factor > 16) {
        std::cerr << "logo2png: factor must be a whole number from 1 to 16, not '" << argv[1] << "'\n";
        return 2;
    }
    try {
        const auto picture = quorvant::plaatjes::ReadXpm(quorvant::plaatjes::Logo());
        if (!Enlarged(picture, factor).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::cerr << "logo2png: cannot write " << argv[2] << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "logo2png: logo: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
