// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// In a page the windows draw with the stand-in faces the program embeds, each face there and in
// the version the notices name: Liberation 2, not the Linux build's Liberation 1 (whose licence
// may not go inside this program), and DejaVu beside Qt's own copy of it, which lacks the bold.
// A face missing from the program would fall back to another without a word.
#include "tests/support/Vensters.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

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
        {"Liberation Sans", "Regular", false, "Version 2."},
        {"Liberation Sans", "Bold", true, "Version 2."},
        {"Liberation Serif", "Bold", true, "Version 2."},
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

}  // namespace
