// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The five windows at device pixel ratio 2, as on a high-density screen: twice the pixels in
// both directions, text drawn at that resolution, pictures and icons in whole pixels (and icons
// asked for between whole ratios evenly scaled).
#include "tests/support/Vensters.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "forms/Label.h"
#include "forms/Memo.h"
#include "resources/Plaatjes.h"
#include "resources/tools/Xpm.h"
#include "tests/support/Controles.h"
#include "tests/support/Pixelkunst.h"

using namespace venstertest;

namespace {

constexpr int Factor = 2;

// The picture `xpm` blown up by `factor` stands at `plek` of `beeld` (device pixels): every
// pixel a square of its own colour, none mixed with a neighbour by smoothing.
void VerwachtHeelPixelig(const QImage& beeld, QPoint plek, int factor, const char* const* xpm) {
    const auto logo = quorvant::plaatjes::ReadXpm(xpm);
    ASSERT_GE(beeld.width(), plek.x() + logo.Width * factor);
    ASSERT_GE(beeld.height(), plek.y() + logo.Height * factor);
    int fout = 0;
    for (int y = 0; y < logo.Height * factor; ++y) {
        for (int x = 0; x < logo.Width * factor; ++x) {
            const QRgb rgb = beeld.pixel(plek.x() + x, plek.y() + y) & 0xFFFFFFu;
            if (rgb != quorvant::plaatjes::StandardPalette[logo.ColourAt(x / factor, y / factor)] && fout++ < 5) {
                ADD_FAILURE() << "device pixel " << x << "," << y << " is #" << std::hex << rgb;
            }
        }
    }
    EXPECT_EQ(fout, 0) << "pixels off the whole-pixel picture";
}

// Whether some 2 x 2 block of device pixels in `vak` holds more than one colour: a window drawn
// at 96 dpi and then doubled has none.
bool FijnerDanDubbel(const QImage& beeld, QRect vak) {
    for (int y = vak.top(); y + 1 <= vak.bottom(); y += 2) {
        for (int x = vak.left(); x + 1 <= vak.right(); x += 2) {
            const QRgb p = beeld.pixel(x, y);
            if (beeld.pixel(x + 1, y) != p || beeld.pixel(x, y + 1) != p || beeld.pixel(x + 1, y + 1) != p) {
                return true;
            }
        }
    }
    return false;
}

QRect InApparaatPixels(const forms::TControl& control) {
    const QPoint linksBoven = WidgetOf(control)->mapTo(WidgetOf(control)->window(), QPoint(0, 0));
    return QRect(linksBoven * Factor, WidgetOf(control)->size() * Factor);
}

class HoogDpiTest : public VenstersTest {};

// Guards the scale: a window that does not grow with the ratio, or grows by other than it,
// loses its layout's proportions on a high-density screen.
TEST_F(HoogDpiTest, eachWindowGrabsAtTwiceItsSizeWithTextAtTheFinerResolution) {
    ASSERT_DOUBLE_EQ(WidgetOf(*Zelvar)->devicePixelRatioF(), Factor);
    const struct {
        forms::TForm* form;
        int breedte, hoogte;
        const forms::TControl* tekst;  // a control whose text must be drawn at the ratio
    } vensters[] = {
        {Zelvar, 461, 556, Zelvar->Button2},
        {DlgBox1, 450, 357, DlgBox1->Memo1},
        {UitdagingDlg, 385, 194, UitdagingDlg->Label1},
        {GoedDlg, 241, 100, GoedDlg->Label1},
        {StreepDlg, 168, 546, StreepDlg->Label1},
    };
    for (const auto& v : vensters) {
        SCOPED_TRACE(v.form->Name());
        v.form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*v.form)));
        const QPixmap grab = WidgetOf(*v.form)->grab();
        EXPECT_DOUBLE_EQ(grab.devicePixelRatio(), Factor);
        EXPECT_EQ(grab.size(), QSize(v.breedte, v.hoogte) * Factor);
        // Every control keeps its 96-dpi place and size, in logical pixels.
        for (const auto& control : v.form->Controls()) {
            const QRect vak = InApparaatPixels(*control);
            EXPECT_EQ(vak.size(), QSize(control->Width(), control->Height()) * Factor) << control->Name();
        }
        EXPECT_TRUE(FijnerDanDubbel(grab.toImage(), InApparaatPixels(*v.tekst)))
            << v.tekst->Name() << "'s text looks drawn at 96 dpi and doubled";
        if (v.form != Zelvar) {
            WidgetOf(*v.form)->hide();
        }
    }
}

// Guards the logo on screen: smoothing would blur the pixel art into mixed colours.
TEST_F(HoogDpiTest, logosArePaintedInWholePixels) {
    for (const forms::TForm* form : {static_cast<forms::TForm*>(Zelvar), static_cast<forms::TForm*>(DlgBox1)}) {
        SCOPED_TRACE(form->Name());
        WidgetOf(*form)->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*form)));
        const auto* logo = form->FindComponent("Image1");
        VerwachtHeelPixelig(WidgetOf(*form)->grab().toImage(), InApparaatPixels(*logo).topLeft(), Factor,
                            quorvant::plaatjes::Logo());
    }
}

// Guards the pressed logo at the ratio: the copy scaled for the screen, kept from the picture
// before the press, would still be painted, as it has the same size.
TEST_F(HoogDpiTest, theLogoPaintsThePressedPictureWhilePressed) {
    ASSERT_DOUBLE_EQ(WidgetOf(*Zelvar)->devicePixelRatioF(), Factor);
    VerwachtLogoDruk(*Zelvar->Image1);
}

// Guards the window icons: asked for at twice the size, an icon of one small pixmap is smoothed;
// between whole ratios, repeated by nearest neighbour, its strokes come out uneven.
TEST_F(HoogDpiTest, windowIconsComeInWholePixelsAtWholeSizesAndEvenBetween) {
    for (const int grootte : {32, 64, 128, 256}) {
        SCOPED_TRACE(grootte);
        const QPixmap icoon = WidgetOf(*Zelvar)->windowIcon().pixmap(QSize(grootte, grootte) / Factor, Factor);
        ASSERT_EQ(icoon.size(), QSize(grootte, grootte));
        VerwachtHeelPixelig(icoon.toImage(), QPoint(0, 0), grootte / 32, quorvant::plaatjes::Logo());
    }
    const QPixmap info = WidgetOf(*DlgBox1)->windowIcon().pixmap(QSize(32, 32), Factor);
    VerwachtHeelPixelig(info.toImage(), QPoint(0, 0), Factor, quorvant::plaatjes::InfoIcoon());
    // Between whole ratios every drawn pixel has the same share of the device pixels: each
    // device pixel is what the drawing's pixels under it cover of it (within rounding).
    const auto logo = quorvant::plaatjes::ReadXpm(quorvant::plaatjes::Logo());
    for (const double ratio : {1.25, 1.5}) {
        const QImage icoon = WidgetOf(*Zelvar)->windowIcon().pixmap(QSize(32, 32), ratio).toImage();
        ASSERT_EQ(icoon.size(), QSize(32, 32) * ratio);
        EXPECT_EQ(pixelkunst::Afwijkend(icoon, QPoint(0, 0), pixelkunst::Gedekt(logo, icoon.size()), 3), 0)
            << "pixels off the even scaling at ratio " << ratio;
    }
}

#ifdef QUORVANT_HICOLOR_DIR
// Guards the desktop's icons written by the build: each size the logo in whole pixels.
TEST(HoogDpiIcons, desktopIconsAreTheLogoInWholePixels) {
    for (const int grootte : {32, 64, 128, 256}) {
        SCOPED_TRACE(grootte);
        const QImage png(QString::fromUtf8(QUORVANT_HICOLOR_DIR) + "/logo-" + QString::number(grootte) + ".png");
        ASSERT_EQ(png.size(), QSize(grootte, grootte));
        EXPECT_FALSE(png.hasAlphaChannel());
        VerwachtHeelPixelig(png, QPoint(0, 0), grootte / 32, quorvant::plaatjes::Logo());
    }
}
#endif

}  // namespace

// The ratio is fixed when Qt starts, so it is set before any test brings up the application.
// In a browser the ratio is the page's own, which its runner sets (tests/web).
#ifndef Q_OS_WASM
int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Factor));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
#endif
