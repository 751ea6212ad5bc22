// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The pixel-art pictures as a screen of any scale ought to show them, worked out here on their
// own: each device pixel the mean of the drawing's pixels under it, each by the share of the
// device pixel it covers. At a whole scale that is the drawing in whole pixels; between whole
// scales only the pixels an edge of the drawing's pixels cuts are blends.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "resources/tools/Xpm.h"

namespace pixelkunst {

inline QImage Gedekt(const quorvant::plaatjes::PalettePicture& tekening, QSize apparaat) {
    QImage beeld(apparaat, QImage::Format_RGB32);
    const double sx = static_cast<double>(tekening.Width) / apparaat.width();
    const double sy = static_cast<double>(tekening.Height) / apparaat.height();
    for (int y = 0; y < apparaat.height(); ++y) {
        for (int x = 0; x < apparaat.width(); ++x) {
            double kanaal[3] = {0, 0, 0};
            const double y0 = y * sy, y1 = (y + 1) * sy, x0 = x * sx, x1 = (x + 1) * sx;
            for (int j = static_cast<int>(y0); j < std::min(tekening.Height, static_cast<int>(std::ceil(y1))); ++j) {
                const double hoog = std::min(y1, j + 1.0) - std::max(y0, static_cast<double>(j));
                for (int i = static_cast<int>(x0); i < std::min(tekening.Width, static_cast<int>(std::ceil(x1)));
                     ++i) {
                    const double deel = hoog * (std::min(x1, i + 1.0) - std::max(x0, static_cast<double>(i)));
                    const auto rgb = quorvant::plaatjes::StandardPalette[tekening.ColourAt(i, j)];
                    kanaal[0] += deel * ((rgb >> 16) & 0xFF);
                    kanaal[1] += deel * ((rgb >> 8) & 0xFF);
                    kanaal[2] += deel * (rgb & 0xFF);
                }
            }
            const auto mean = [&](double som) { return static_cast<int>(std::lround(som / (sx * sy))); };
            beeld.setPixel(x, y, qRgb(mean(kanaal[0]), mean(kanaal[1]), mean(kanaal[2])));
        }
    }
    return beeld;
}

// How many pixels of `verwacht`, laid on `beeld` at `plek`, differ in some colour by more than
// `marge`; a pixel outside `beeld` counts as differing.
inline int Afwijkend(const QImage& beeld, QPoint plek, const QImage& verwacht, int marge) {
    int afwijkend = 0;
    for (int y = 0; y < verwacht.height(); ++y) {
        for (int x = 0; x < verwacht.width(); ++x) {
            const QPoint p = plek + QPoint(x, y);
            if (!beeld.rect().contains(p)) {
                ++afwijkend;
                continue;
            }
            const QRgb a = beeld.pixel(p), b = verwacht.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > marge || std::abs(qGreen(a) - qGreen(b)) > marge ||
                std::abs(qBlue(a) - qBlue(b)) > marge) {
                ++afwijkend;
            }
        }
    }
    return afwijkend;
}

}  // namespace pixelkunst
