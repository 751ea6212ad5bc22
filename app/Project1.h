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
// order and kept until the set ends, last created first.
class Vensterset {
public:
    // Start-up up to the event loop: Initialize, Title, then the five windows. The main window
    // gets `spel` as its game record and `reeksTrekking` for "XXXX"; a test may choose both.
    explicit Vensterset(quorvant::Spel spel = quorvant::Spel(),
                        std::unique_ptr<quorvant::Trekking> reeksTrekking = std::make_unique<quorvant::KlokTrekking>());
    Vensterset(const Vensterset&) = delete;
    Vensterset& operator=(const Vensterset&) = delete;

    forms::TApplication Application;

private:
    // What the main window opens, filled in as those windows are created; declared before the
    // windows, so it outlives the main window that holds on to it.
    ZelvarVensters zelvarVensters_;

public:
    std::unique_ptr<TZelvar> Zelvar;
    std::unique_ptr<TDlgBox1> DlgBox1;
    std::unique_ptr<TUitdagingDlg> UitdagingDlg;
    std::unique_ptr<TGoedDlg> GoedDlg;
    std::unique_ptr<TStreepDlg> StreepDlg;
};

// The window set, then Run until the main window closes.
int Project1();
