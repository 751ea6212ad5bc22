// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// In a page the windows draw with the stand-in faces the program embeds, each face there and in
// the version the notices name: Liberation 2 (renamed Quorvant, as cut to the page's
// characters), not the Linux build's Liberation 1 (whose licence may not go inside this
// program), and DejaVu beside Qt's own copy of it, which lacks the bold. A face missing from the
// program would fall back to another without a word, and a character missing from a cut face
// would draw as an empty box.
#include "tests/support/Vensters.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <string>

#include "engine/Beoordeling.h"

using namespace venstertest;

namespace {

std::uint16_t Woord(const QByteArray& table, int at) {
    const auto byte = [&table](int i) { return static_cast<std::uint8_t>(table[i]); };
    return static_cast<std::uint16_t>((byte(at) << 8) | byte(at + 1));
}

// The font's own version string (the name table's record 5, as Windows names it).
QString Versie(const QFont& font) {
    const QByteArray table = QRawFont::fromFont(font).fontTable("name");
    if (table.size() < 6) {
        return {};
    }
    const int count = Woord(table, 2);
    const int strings = Woord(table, 4);
    for (int i = 0; i < count && 6 + 12 * i + 12 <= table.size(); ++i) {
        const int record = 6 + 12 * i;
        if (Woord(table, record) == 3 && Woord(table, record + 6) == 5) {
            const int length = Woord(table, record + 8);
            const int offset = strings + Woord(table, record + 10);
            QString version;
            for (int c = 0; c + 1 < length && offset + c + 1 < table.size(); c += 2) {
                version += QChar(Woord(table, offset + c));
            }
            return version;
        }
    }
    return {};
}

class StandInFontsTest : public VenstersTest {};

TEST_F(StandInFontsTest, everyFaceIsEmbeddedInItsVersion) {
    const struct {
        const char* family;
        const char* style;  // as the face names itself, so that no bold is made up from the regular
        bool bold;
        const char* version;
    } faces[] = {
        {"Quorvant Sans", "Regular", false, "Version 2."},
        {"Quorvant Sans", "Bold", true, "Version 2."},
        {"Quorvant Serif", "Bold", true, "Version 2."},
        {"DejaVu Sans", "Book", false, "Version 2.37"},
        {"DejaVu Sans", "Bold", true, "Version 2.37"},
    };
    for (const auto& face : faces) {
        SCOPED_TRACE(std::string(face.family) + (face.bold ? " bold" : ""));
        QFont font(QString::fromLatin1(face.family));
        font.setBold(face.bold);
        font.setStyleStrategy(QFont::NoFontMerging);
        const QFontInfo info(font);
        EXPECT_TRUE(QFontDatabase::styles(QString::fromLatin1(face.family)).contains(QString::fromLatin1(face.style)))
            << QFontDatabase::styles(QString::fromLatin1(face.family)).join(QLatin1String(", ")).toStdString();
        EXPECT_EQ(info.family().toStdString(), face.family);
        EXPECT_EQ(info.bold(), face.bold);
        EXPECT_TRUE(Versie(font).startsWith(QString::fromLatin1(face.version))) << Versie(font).toStdString();
    }
}

// The text a control shows, of the kinds the windows have.
QString TekstVan(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
    if (const auto* button = qobject_cast<const QPushButton*>(&w)) return button->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&w)) return memo->toPlainText();
    return {};
}

// Every character of every text of the five windows, in the face its control draws it with,
// without falling back to another face. Besides the texts they start with, each control can show
// any letter of a code and any digit of a score or a count.
TEST_F(StandInFontsTest, everyCharacterOfTheWindowsIsInItsFace) {
    QString tijdens;
    for (char c = quorvant::EersteLetter; c <= quorvant::LaatsteLetter; ++c) tijdens += QChar::fromLatin1(c);
    tijdens += QStringLiteral("0123456789");
    std::map<QString, int> gezien;  // per face, how many characters were looked up
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        for (QWidget* w : venster->findChildren<QWidget*>()) {
            const QString tekst = TekstVan(*w);
            if (tekst.trimmed().isEmpty() && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QLabel*>(w)) {
                continue;
            }
            QFont font = w->font();
            font.setStyleStrategy(QFont::NoFontMerging);
            const QRawFont face = QRawFont::fromFont(font);
            const QString familie = QFontInfo(font).family();
            SCOPED_TRACE(w->objectName().toStdString() + " in " + venster->windowTitle().toStdString() + ", " +
                         familie.toStdString());
            EXPECT_TRUE(familie.startsWith(QLatin1String("Quorvant")) || familie == QLatin1String("DejaVu Sans"));
            for (const QChar c : tekst + tijdens) {
                if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('&')) {
                    continue;  // a line's end, and a button's mark for its access key
                }
                EXPECT_TRUE(face.supportsCharacter(c)) << "U+" << std::hex << static_cast<int>(c.unicode()) << " '"
                                                       << QString(c).toStdString() << "'";
                ++gezien[familie + (font.bold() ? QStringLiteral(" bold") : QString())];
            }
        }
    }
    // All five faces were looked at, so that the loop cannot pass by finding no control.
    EXPECT_EQ(gezien.size(), 5u) << [&gezien] {
        std::string namen;
        for (const auto& [naam, aantal] : gezien) namen += naam.toStdString() + " (" + std::to_string(aantal) + ") ";
        return namen;
    }();
}

}  // namespace
