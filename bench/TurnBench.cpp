// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Speed of one whole turn as the player meets it: from the click on "Geef een beoordeling"
// until every text of the turn is written, in row 12 of the costliest game.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

#include "app/Project1.h"
#include "bench/ZwaarsteSpel.h"
#include "engine/Spel.h"
#include "ui/Unit1.h"

namespace {

// A button as Qt knows it, by the name the window description gives it: the window layer hands
// its widgets to no one, and the benchmark presses them as the player does.
QWidget* Knop(const char* naam) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Zelvar")) {
            return w->findChild<QWidget*>(QLatin1String(naam));
        }
    }
    return nullptr;
}

void Klik(QWidget* knop) { QTest::mouseClick(knop, Qt::LeftButton); }

// Row 12 of the costliest game, played as the player would: "Nieuw" (hidden code BCDE), "XXXX"
// (which draws AAAA here) and eleven rows of AAAA, each 0 black 0 white. The count of row 12 tests
// every candidate against up to twelve rows. No message opens.
void BeurtInRijTwaalf(benchmark::State& state, const TZelvar& zelvar) {
    QWidget* nieuw = Knop("Button3");
    QWidget* xxxx = Knop("RandomKnop");
    QWidget* geef = Knop("Button2");
    if (nieuw == nullptr || xxxx == nullptr || geef == nullptr) {
        state.SkipWithError("the main window lacks Button3, RandomKnop or Button2");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Klik(nieuw);
        Klik(xxxx);
        for (int r = 1; r <= 11; ++r) {
            Klik(geef);
        }
        state.ResumeTiming();
        Klik(geef);
    }
    if (zelvar.Spel().RijNr() != 13 || zelvar.bz(12)->Caption() != "0" || zelvar.Code(1)->Text() != "B") {
        state.SkipWithError("the turn did not write row 12 and reveal the code");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // No display needed: the windows are drawn offscreen, as in the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    quorvant::Spel spel;
    spel.GebruikTrekking(std::make_unique<bench::BcdeTrekking>());
    Vensterset vensters(std::move(spel), std::make_unique<bench::AaaaTrekking>());
    vensters.Zelvar->Show();
    benchmark::RegisterBenchmark("BeurtInRijTwaalf", BeurtInRijTwaalf, std::ref(*vensters.Zelvar))
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
