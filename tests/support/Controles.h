// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Checks that several window tests share: controls at their places, and the logo press rules as
// the logo paints them.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <initializer_list>

#include "forms/Form.h"
#include "forms/Image.h"
#include "resources/Plaatjes.h"
#include "resources/tools/Xpm.h"
#include "tests/support/Pixelkunst.h"
#include "tests/support/WidgetAccess.h"
#include "ui/Logos.h"

namespace venstertest {

struct Plek {
    const char* naam;
    int x, y, breedte, hoogte;
};

// Each named control of `form` stands at its place with its size.
inline void VerwachtPlekken(const forms::TForm& form, std::initializer_list<Plek> plekken) {
    for (const Plek& plek : plekken) {
        const forms::TControl* c = form.FindComponent(plek.naam);
        ASSERT_NE(c, nullptr) << plek.naam;
        EXPECT_EQ(QRect(c->Left(), c->Top(), c->Width(), c->Height()),
                  QRect(plek.x, plek.y, plek.breedte, plek.hoogte))
            << plek.naam;
    }
}

// How many device pixels of the picture control `image`, as it paints itself at its window's
// scale, are off the picture `xpm` evenly scaled to it.
inline int AfwijkendGeschilderd(const forms::TImage& image, const char* const* xpm) {
    const QPixmap getekend = WidgetOf(image)->grab();
    const qreal ratio = getekend.devicePixelRatio();
    const QImage verwacht = pixelkunst::Gedekt(quorvant::plaatjes::ReadXpm(xpm), getekend.size());
    return pixelkunst::Afwijkend(getekend.toImage(), QPoint(0, 0), verwacht, ratio == std::floor(ratio) ? 0 : 3);
}

// Any press on the logo shows the pressed picture; a left press keeps the mouse, so its
// release anywhere restores the logo, while a right or middle release counts only over it.
// What the control holds and what it paints, which a copy kept for the scale could leave behind.
inline void VerwachtLogoDruk(const forms::TImage& logo) {
    struct Geval {
        Qt::MouseButton knop;
        bool buiten;
        bool ingedruktNaLoslaten;
    };
    const Geval gevallen[] = {
        {Qt::LeftButton, false, false},  {Qt::LeftButton, true, false},   {Qt::RightButton, false, false},
        {Qt::RightButton, true, true},   {Qt::MiddleButton, false, false}, {Qt::MiddleButton, true, true},
    };
    QWidget* w = WidgetOf(logo);
    const QPoint binnen = w->rect().center();
    const QPoint buiten(-30, 60);
    using quorvant::plaatjes::LogoIngedrukt;
    EXPECT_EQ(AfwijkendGeschilderd(logo, quorvant::plaatjes::Logo()), 0) << logo.Name() << " before a press";
    for (const Geval& g : gevallen) {
        QTest::mousePress(w, g.knop, Qt::NoModifier, binnen);
        EXPECT_TRUE(logo.Picture() == IngedruktLogo()) << logo.Name();
        EXPECT_EQ(AfwijkendGeschilderd(logo, LogoIngedrukt()), 0)
            << logo.Name() << " pressed by button " << g.knop << ": pixels off the pressed picture";
        QTest::mouseRelease(w, g.knop, Qt::NoModifier, g.buiten ? buiten : binnen);
        const char* const* losgelaten = g.ingedruktNaLoslaten ? LogoIngedrukt() : quorvant::plaatjes::Logo();
        EXPECT_EQ(logo.Picture() == IngedruktLogo(), g.ingedruktNaLoslaten)
            << logo.Name() << " button " << g.knop << (g.buiten ? " released outside" : " released over it");
        EXPECT_EQ(AfwijkendGeschilderd(logo, losgelaten), 0)
            << logo.Name() << " button " << g.knop << (g.buiten ? " released outside" : " released over it")
            << ": pixels off the picture it holds";
        // The next release over the logo always restores it.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, binnen);
        EXPECT_TRUE(logo.Picture() == Logo()) << logo.Name();
        EXPECT_EQ(AfwijkendGeschilderd(logo, quorvant::plaatjes::Logo()), 0) << logo.Name() << " restored";
    }
}

}  // namespace venstertest
