// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The pictures at the screen's own scale: at 100 % and 200 % the drawing's pixels whole, at
// 125 % and 150 % (under Wine) every one of them with the same share of the screen's pixels.
#include "tests/support/Vensters.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

#include "resources/Plaatjes.h"
#include "resources/tools/Xpm.h"
#include "tests/support/Pixelkunst.h"

using namespace venstertest;

namespace {

class SchaalTest : public VenstersTest {};

// Guards the logos as a window draws them: repeated by nearest neighbour at 150 %, one pixel of
// the drawing takes one screen pixel and the next two, and the strokes come out uneven.
TEST_F(SchaalTest, logosAreDrawnEvenlyAtTheScreensScale) {
    for (forms::TForm* form : {static_cast<forms::TForm*>(Zelvar), static_cast<forms::TForm*>(DlgBox1)}) {
        SCOPED_TRACE(form->Name());
        WidgetOf(*form)->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*form)));
        const auto* logo = form->FindComponent("Image1");
        ASSERT_NE(logo, nullptr);
        // The picture alone, as it paints itself at its window's scale.
        const QPixmap getekend = WidgetOf(*logo)->grab();
        const qreal ratio = getekend.devicePixelRatio();
        ASSERT_EQ(ratio, WidgetOf(*form)->devicePixelRatioF());
        const QImage verwacht = pixelkunst::Gedekt(quorvant::plaatjes::ReadXpm(quorvant::plaatjes::Logo()),
                                                   getekend.size());
        ASSERT_EQ(getekend.size(), QSize(32, 32) * ratio);
        const bool heel = ratio == std::floor(ratio);
        EXPECT_EQ(pixelkunst::Afwijkend(getekend.toImage(), QPoint(0, 0), verwacht, heel ? 0 : 3), 0)
            << "pixels of the logo off its even scaling at ratio " << ratio;
        WidgetOf(*form)->hide();
    }
}

}  // namespace
