// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Start-up: the application object, its title and the five windows in their fixed order.
#include "app/Project1.h"

#include "forms/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

using forms::Application;

void Opstarten() {
    Application.Initialize();
    Application.SetTitle("Quorvant");
    Application.SetDesktopFileName(QUORVANT_APP_ID);
    // The first window created is the main window, so TZelvar must stay first.
    Application.CreateForm(Zelvar);
    Application.CreateForm(DlgBox1);
    Application.CreateForm(UitdagingDlg);
    Application.CreateForm(GoedDlg);
    Application.CreateForm(StreepDlg);
}

int Project1() {
    Opstarten();
    return Application.Run();
}
