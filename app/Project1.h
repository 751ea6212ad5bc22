// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The program module: start-up of the application and its five windows, which it owns.
#pragma once

#include <memory>

#include "engine/Spel.h"
#include "engine/Trekking.h"
#include "forms/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

// The window set: the application object and the five windows, created once in their fixed
// order and owned by the application, which destroys them last created first.
class Vensterset {
public:
    // Start-up up to the event loop: Initialize, Title, then the five windows. The main window
    // gets `spel` as its game record and `reeksTrekking` for "XXXX"; a test may choose both.
    explicit Vensterset(quorvant::Spel spel = quorvant::Spel(),
                        std::unique_ptr<quorvant::Trekking> reeksTrekking = std::make_unique<quorvant::KlokTrekking>());
    Vensterset(const Vensterset&) = delete;
    Vensterset& operator=(const Vensterset&) = delete;
    // The windows go first, whatever the members' order: the main window holds on to the
    // links below.
    ~Vensterset();

    forms::TApplication Application;

    forms::FormLink<TZelvar> Zelvar;
    forms::FormLink<TDlgBox1> DlgBox1;
    forms::FormLink<TUitdagingDlg> UitdagingDlg;
    forms::FormLink<TGoedDlg> GoedDlg;
    forms::FormLink<TStreepDlg> StreepDlg;

private:
    // What the main window opens, filled in as those windows are created.
    ZelvarVensters zelvarVensters_;
};

// The window set, then Run until the main window closes.
int Project1();
