// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Colour and font conversion; the platform supplies the families.
#include "forms/QtBridge.h"

#include <QApplication>
#include <QWidget>

#include "forms/platform/Platform.h"

namespace forms {

namespace {

QColor SystemColor(TColor color) {
    const QPalette palette = QApplication::palette();
    switch (color) {
        case clBtnFace: return palette.color(QPalette::Button);
        case clWindow: return palette.color(QPalette::Base);
        case clWindowText: return palette.color(QPalette::WindowText);
        default: return palette.color(QPalette::WindowText);
    }
}

}  // namespace

QColor ToQColor(TColor color) {
    if (color < 0) {
        return SystemColor(color);
    }
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QFont ToQFont(const TFont& font) {
    // Before the first font is made: from then on Qt's own matching tries the stand-in
    // wherever a family is missing, with no font database query per control.
    Platform& platform = CurrentPlatform();
    static const bool installed = (platform.InstallFonts(), true);
    static_cast<void>(installed);
    QFont qfont(platform.FontFamily(font.Name));
    // Every text of the windows is in the stand-ins' own character set, so no glyph is ever
    // taken from another family; without merging Qt skips asking fontconfig for a fallback
    // list per family and style.
    qfont.setStyleStrategy(QFont::NoFontMerging);
    qfont.setPixelSize(font.Height);
    qfont.setBold(font.Style == TFontStyle::fsBold);
    return qfont;
}

void SetTextColor(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    const QColor qcolor = ToQColor(color);
    palette.setColor(QPalette::WindowText, qcolor);
    palette.setColor(QPalette::Text, qcolor);
    palette.setColor(QPalette::ButtonText, qcolor);
    widget.setPalette(palette);
}

void SetBackgroundColor(QWidget& widget, TColor color, QPalette::ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(role, ToQColor(color));
    widget.setPalette(palette);
}

}  // namespace forms
