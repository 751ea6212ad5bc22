// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The "Goed!" message: a fixed text, closed by "Sluiten", Enter, Space or the close box.
#include "ui/Unit4.h"

#include "ui/Fonts.h"
#include "ui/Logos.h"

using namespace forms;


TGoedDlg::TGoedDlg(TApplication& application)
    : TForm(application, {.Name = "GoedDlg", .Caption = "Quorvant", .ClientWidth = 241, .ClientHeight = 100,
                          .Font = fonts::MsSansSerif8, .Icon = Logo()}) {
    Label1 = Add<TLabel>({.Name = "Label1", .Left = 92, .Top = 24, .Width = 49, .Height = 24, .Text = "Goed!",
                          .Font = fonts::InKleur(fonts::Verdana12Bold, clRed)});
    OKBtn = Add<TButton>({.Name = "OKBtn", .Left = 63, .Top = 60, .Width = 106, .Height = 25,
                          .Text = "Sluiten", .Font = fonts::Verdana10, .Default = true, .ModalResult = mrOk});
    SetActiveControl(OKBtn);
}
