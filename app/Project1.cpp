// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Start-up: the application object, its title and the five windows in their fixed order.
#include "app/Project1.h"

#include <utility>

Vensterset::Vensterset(quorvant::Spel spel, std::unique_ptr<quorvant::Trekking> reeksTrekking) {
    Application.Initialize();
    Application.SetTitle("Quorvant");
    Application.SetDesktopFileName(QUORVANT_APP_ID);
    // The first window created is the main window, so TZelvar must stay first. Its creation
    // draws the first hidden code before the other four windows exist.
    Application.CreateForm(Zelvar, std::move(spel), zelvarVensters_, std::move(reeksTrekking));
    Application.CreateForm(DlgBox1);
    zelvarVensters_.DlgBox1 = DlgBox1;
    Application.CreateForm(UitdagingDlg);
    zelvarVensters_.UitdagingDlg = UitdagingDlg;
    Application.CreateForm(GoedDlg);
    zelvarVensters_.GoedDlg = GoedDlg;
    Application.CreateForm(StreepDlg);
    zelvarVensters_.StreepDlg = StreepDlg;
}

Vensterset::~Vensterset() { Application.DestroyForms(); }

int Project1() {
    Vensterset vensters;
    return vensters.Application.Run();
}
