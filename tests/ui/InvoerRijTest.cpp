// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The input row: stepping with wrap-around, the three markings, quick fills and the random series.
#include "tests/support/Vensters.h"

#include <gtest/gtest-spi.h>

#include <map>
#include <set>
#include <sstream>

#include "forms/Edit.h"

using namespace venstertest;

namespace {

// The main window alone: the input row opens nothing.
class InvoerRijTest : public ZelvarTest {
protected:
    void KlikReeks(const std::string& reeks) {
        std::istringstream namen(reeks);
        std::string naam;
        while (namen >> naam) {
            // "Button5*11" clicks Button5 eleven times.
            int keer = 1;
            if (const auto ster = naam.find('*'); ster != std::string::npos) {
                keer = std::stoi(naam.substr(ster + 1));
                naam = naam.substr(0, ster);
            }
            forms::TControl* knop = Zelvar->FindComponent(naam);
            ASSERT_NE(knop, nullptr) << naam;
            for (int i = 0; i < keer; ++i) {
                Klik(knop);
            }
        }
    }
    // 'z' black (Los), 'b' maroon (Gemarkeerd), 'r' red (Vastgezet) for positions 1 to 4.
    std::string Markeringen() const {
        const std::map<forms::TColor, char> woord = {
            {forms::clBlack, 'z'}, {forms::clMaroon, 'b'}, {forms::clRed, 'r'}};
        std::string tekst;
        for (int k = 1; k <= 4; ++k) {
            const auto it = woord.find(Zelvar->Invul(k)->FontColor());
            tekst += it == woord.end() ? '?' : it->second;
        }
        return tekst;
    }
    std::string InvoerOpScherm() const {
        std::string tekst;
        for (int k = 1; k <= 4; ++k) {
            tekst += Zelvar->Invul(k)->Text();
        }
        return tekst;
    }
};

// Guards each handler's own position, the ring of twelve letters, the markings and which
// commands respect them.
TEST_F(InvoerRijTest, clickSequencesGiveTheirLettersAndMarkings) {
    struct Geval {
        const char* klikken;
        const char* letters;
        const char* markeringen;
        const char* fout;
    };
    const Geval gevallen[] = {
        {"Button5*11", "LBCD", "zzzz", "eleven steps up from A give L"},
        {"Button5*12", "ABCD", "zzzz", "the twelfth step up wraps to A"},
        {"Button7", "LBCD", "zzzz", "a step down from A wraps to L"},
        {"Button5*11 Button5", "ABCD", "zzzz", "a step up from L wraps to A"},
        {"Button6 Button11 Button12", "ACDE", "zzzz", "up buttons act on positions 2, 3, 4"},
        {"Button8 Button9 Button10", "AABC", "zzzz", "down buttons act on positions 2, 3, 4"},
        {"Vast2 Vast2 Button6 Button8 Button5 Button12", "BBCE", "zrzz", "a fixed position ignores its steps"},
        {"Vast1 Button5 Button5", "CBCD", "bzzz", "a marked position steps and stays maroon"},
        {"vast3 vast3 vast3", "ABCD", "zzzz", "three presses return to Los, letter untouched"},
        {"vast4 vast4 Button10 Button12", "ABCD", "zzzr", "vast4 fixes position 4"},
        {"Button6 Vast2 Vast2 EfghKnop", "EFGH", "zrzz", "quick fill overrides a fixed position"},
        {"IjklKnop Vast1 AbcdKnop", "ABCD", "bzzz", "quick fill keeps the markings"},
        {"Vast1 vast3 vast3 Button2", "ABCD", "bzrz", "submitting keeps letters and colours"},
        {"Vast2 Vast2 Vast2 Vast2 Button8", "AACD", "zbzz", "the cycle goes on after black"},
    };
    for (const Geval& g : gevallen) {
        Klik(Zelvar->Button3);
        KlikReeks(g.klikken);
        EXPECT_EQ(InvoerOpScherm(), g.letters) << g.fout;
        EXPECT_EQ(quorvant::Tekst(Zelvar->Spel().Invoer()), g.letters) << g.fout;
        EXPECT_EQ(Markeringen(), g.markeringen) << g.fout;
    }
}

// Guards "XXXX": a fresh series at every press, drawn from the series source, colours kept.
TEST_F(InvoerRijTest, randomSeriesFillsFromItsOwnDrawAndKeepsColours) {
    Maak(std::make_unique<quorvant::test::VasteTrekking>(
        std::vector<quorvant::LetterCode>{quorvant::Code("KALB"), quorvant::Code("LLLA")}));
    const auto geheim = Zelvar->Spel().GeheimeCode();
    KlikReeks("Vast2 Vast2 vast4 RandomKnop");
    EXPECT_EQ(InvoerOpScherm(), "KALB");
    EXPECT_EQ(Markeringen(), "zrzb");
    KlikReeks("RandomKnop");
    EXPECT_EQ(InvoerOpScherm(), "LLLA");
    EXPECT_EQ(quorvant::Tekst(Zelvar->Spel().Invoer()), "LLLA");
    EXPECT_EQ(Zelvar->Spel().GeheimeCode(), geheim) << "the series must not draw a new hidden code";
}

// Guards the program's own clock series: letters stay within A to L and every one turns up.
TEST_F(InvoerRijTest, clockSeriesStaysWithinTheTwelveLetters) {
    std::set<std::string> gezien;
    std::set<std::string> reeksen;
    for (int i = 0; i < 300; ++i) {
        Klik(Zelvar->RandomKnop);
        const std::string tekst = InvoerOpScherm();
        reeksen.insert(tekst);
        for (char c : tekst) {
            ASSERT_GE(c, 'A');
            ASSERT_LE(c, 'L');
            gezien.insert(std::string(1, c));
        }
        ASSERT_EQ(quorvant::Tekst(Zelvar->Spel().Invoer()), tekst);
    }
    EXPECT_EQ(gezien.size(), 12u);
    EXPECT_GT(reeksen.size(), 290u) << "presses in quick succession must not repeat a series";
}

// Guards the helper that every window test composes its guesses with: no step reaches another
// letter at a fixed position, and the helper must fail the test there at once, not step for ever.
TEST_F(InvoerRijTest, composingAGuessOverAFixedPositionFailsAtOnce) {
    Klik(Zelvar->Vast2);
    Klik(Zelvar->Vast2);
    EXPECT_NONFATAL_FAILURE(ZetInvoer("ACCD"), "position 2 never shows C");
    EXPECT_EQ(InvoerOpScherm(), "ABCD");
}

}  // namespace
