// Colour and font conversion, with free stand-ins for the Windows font families.
#include "QtBridge.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include <array>
#include <utility>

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

// Metric-compatible or close free families from Debian's font packages.
constexpr std::array<std::pair<const char*, const char*>, 4> stand_ins{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Verdana", "DejaVu Sans"},
}};

}  // namespace

QColor ToQColor(TColor color) {
    if (color < 0) {
        return SystemColor(color);
    }
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QString SubstituteFamily(const std::string& family) {
    const QString named = QString::fromStdString(family);
    if (QFontDatabase::hasFamily(named)) {
        return named;
    }
    for (const auto& [original, stand_in] : stand_ins) {
        if (family == original) {
            return QString::fromLatin1(stand_in);
        }
    }
    return named;
}

QFont ToQFont(const TFont& font) {
    QFont qfont(SubstituteFamily(font.Name));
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
