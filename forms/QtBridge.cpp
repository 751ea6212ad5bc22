// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Colour and font conversion, with free stand-ins for the Windows font families.
#include "forms/QtBridge.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <array>
#include <utility>

#include "forms/Browser.h"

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

#ifndef Q_OS_WIN
// Metric-compatible or close free families from Debian's font packages. Windows has the
// families themselves, and its own substitutions where one is missing.
// The page embeds the Liberation faces cut to its characters, which their licence asks to
// carry another name.
#ifdef Q_OS_WASM
constexpr const char* kSans = "Quorvant Sans";
constexpr const char* kSerif = "Quorvant Serif";
#else
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
#endif
constexpr std::array<std::pair<const char*, const char*>, 4> kStandIns{{
    {"MS Sans Serif", kSans},
    {"Small Fonts", kSans},
    {"Times New Roman", kSerif},
    {"Verdana", "DejaVu Sans"},
}};
#endif

// Registers the stand-ins with Qt (not on Windows).
void InstallStandIns() {
    browser::AddStandInFonts();
#ifndef Q_OS_WIN
    for (const auto& [original, standIn] : kStandIns) {
        QFont::insertSubstitution(QString::fromLatin1(original), QString::fromLatin1(standIn));
    }
#endif
}

// Windows' bitmap families come in strikes drawn for 96 dpi. At another scale Qt picks a strike
// by its size at 96 dpi and enlarges it by the scale, so the text is coarse and may be wider
// than its box: at 150 % under Wine the count "20736" needed 45 px of its 35. There they are
// drawn in Microsoft Sans Serif, the scalable face Windows has with MS Sans Serif's metrics.
// The primary screen's scale decides, as the windows are made.
QString Family(const std::string& name) {
#ifdef Q_OS_WIN
    if (name == "MS Sans Serif" || name == "Small Fonts") {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen != nullptr && screen->devicePixelRatio() != 1.0) {
            return QStringLiteral("Microsoft Sans Serif");
        }
    }
#endif
    return QString::fromStdString(name);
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
    static const bool installed = (InstallStandIns(), true);
    static_cast<void>(installed);
    QFont qfont(Family(font.Name));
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
