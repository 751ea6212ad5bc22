// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Speed of one whole turn as the player meets it: from the click on "Geef een beoordeling"
// until every text of the turn is written, in row 12 of the costliest game.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>

#include "app/Project1.h"
#include "ui/Unit1.h"
#include "bench/ZwaarsteSpel.h"

namespace {

// Eleven rows of AAAA, each 0 black 0 white (hidden code BCDE), on a freshly reset board,
// and AAAA again in the input row: the count tests every candidate against up to twelve rows.
// No message opens.
void ZetTwaalfdeRijKlaar(TZelvar& zelvar) {
    zelvar.Opnieuw();
    bench::SpeelAAAA(zelvar.Spel(), 11);
}

// The button as Qt knows it, by the name the window description gives it: the window layer
// hands its widgets to no one.
QWidget* Knop(const char* venster, const char* naam) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(venster)) {
            return w->findChild<QWidget*>(QLatin1String(naam));
        }
    }
    return nullptr;
}

void BeurtInRijTwaalf(benchmark::State& state, TZelvar& zelvar) {
    QWidget* knop = Knop("Zelvar", "Button2");
    if (knop == nullptr) {
        state.SkipWithError("no button Button2 in the main window");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        ZetTwaalfdeRijKlaar(zelvar);
        state.ResumeTiming();
        QTest::mouseClick(knop, Qt::LeftButton);
    }
    if (zelvar.bz(12)->Caption() != "0" || zelvar.Code(1)->Text() != "B") {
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
    Vensterset vensters;
    vensters.Zelvar->Show();
    benchmark::RegisterBenchmark("BeurtInRijTwaalf", BeurtInRijTwaalf, std::ref(*vensters.Zelvar))
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
