// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Guards the hand-over to the windows: Qt reads every picture to the same opaque pixels.
#include <gtest/gtest.h>

#include <QImage>

#include "resources/Plaatjes.h"
#include "resources/tools/Xpm.h"

namespace {

// An XPM detail Qt reads otherwise (or not at all) would show the windows other pictures.
TEST(Plaatjes, qtReadsEachPictureToTheSameOpaquePixels) {
    const struct {
        const char* naam;
        const char* const* xpm;
    } gevallen[] = {
        {"Logo", quorvant::plaatjes::Logo()},
        {"LogoIngedrukt", quorvant::plaatjes::LogoIngedrukt()},
        {"InfoIcoon", quorvant::plaatjes::InfoIcoon()},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const QImage beeld(geval.xpm);
        ASSERT_FALSE(beeld.isNull());
        const auto verwacht = quorvant::plaatjes::ReadXpm(geval.xpm);
        ASSERT_EQ(beeld.width(), verwacht.Width);
        ASSERT_EQ(beeld.height(), verwacht.Height);
        EXPECT_FALSE(beeld.hasAlphaChannel());
        for (int y = 0; y < beeld.height(); ++y) {
            for (int x = 0; x < beeld.width(); ++x) {
                const QRgb rgb = beeld.pixel(x, y);
                EXPECT_EQ(qAlpha(rgb), 255);
                ASSERT_EQ(rgb & 0xFFFFFFu, quorvant::plaatjes::StandardPalette[verwacht.ColourAt(x, y)])
                    << "pixel " << x << "," << y;
            }
        }
    }
}

}  // namespace
