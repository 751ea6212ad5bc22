// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The challenge message: fixed texts, closed by "Sluiten", Enter, Space or the close box.
#include "ui/Unit3.h"

#include "ui/Fonts.h"
#include "ui/Logos.h"

using namespace forms;


TUitdagingDlg::TUitdagingDlg(TApplication& application)
    : TForm(application, {.Name = "UitdagingDlg", .Caption = "Quorvant", .ClientWidth = 385, .ClientHeight = 194,
                          .Font = fonts::MsSansSerif8, .Icon = Logo()}) {
    const TFont zwart = fonts::InKleur(fonts::Verdana10, clBlack);
    Label1 = Add<TLabel>({.Name = "Label1", .Left = 16, .Top = 24, .Width = 281, .Height = 25,
                          .Text = "Niet goed, maar je bent er nu wel bijna.", .Font = zwart});
    // One sentence over two lines; the second line starts with a space.
    Label2 = Add<TLabel>({.Name = "Label2", .Left = 16, .Top = 80, .Width = 281, .Height = 25,
                          .Text = "Er is nog maar één reeks letters", .Font = zwart});
    Label3 = Add<TLabel>({.Name = "Label3", .Left = 11, .Top = 101, .Width = 302, .Height = 25,
                          .Text = " die past op alle voorgaande beoordelingen.", .Font = zwart});
    OKBtn = Add<TButton>({.Name = "OKBtn", .Left = 261, .Top = 156, .Width = 117, .Height = 25,
                          .Text = "Sluiten", .Font = fonts::Verdana10, .Default = true, .ModalResult = mrOk});
    SetActiveControl(OKBtn);
}
