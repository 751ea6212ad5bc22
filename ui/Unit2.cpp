// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The information window: its controls in creation order (later ones lie on top) and the logo press.
#include "ui/Unit2.h"

#include "ui/Fonts.h"
#include "ui/Helptekst.h"
#include "ui/Logos.h"

using namespace forms;


// Builds the information window and leaves its closing to the form: the constructor places the
// frames, the logo, the help text and one button, and binds no handler of its own for them.
TDlgBox1::TDlgBox1(TApplication& application)
    : TForm(application, {.Name = "DlgBox1", .Caption = "Informatie...", .ClientWidth = 450, .ClientHeight = 357,
                          .Position = TPosition::poScreenCenter, .Font = fonts::MsSansSerif8, .Icon = InfoIcoon()}) {
    Bevel1 = Add<TBevel>({.Name = "Bevel1", .Left = 8, .Top = 16, .Width = 321, .Height = 105}, TBevelShape::bsFrame);
    Label1 = Add<TLabel>({.Name = "Label1", .Left = 77, .Top = 56, .Height = 18, .Text = "Quorvant",
                          .Font = fonts::Verdana12Bold, .AutoSize = true});
    // One pixel inside the corner of Bevel3, which stands at 404, 15; move the two together.
    MaakDrukLogo(*this, {405, 16}, {471, 94}, {471, 142});
    Bevel2 = Add<TBevel>({.Name = "Bevel2", .Left = 8, .Top = 302, .Width = 321, .Height = 41}, TBevelShape::bsBox);
    Bevel3 = Add<TBevel>({.Name = "Bevel3", .Left = 404, .Top = 15, .Width = 35, .Height = 35}, TBevelShape::bsBox);
    // The ModalResult ends ShowModal, so the button needs no OnClick.
    OKBtn = Add<TButton>({.Name = "OKBtn", .Left = 352, .Top = 320, .Width = 89, .Height = 25, .Text = "Sluiten",
                          .Font = fonts::Verdana10, .Default = true, .ModalResult = mrOk});
    // The memo gets its own string, so typing in it leaves Helptekst unchanged.
    Memo1 = Add<TMemo>({.Name = "Memo1", .Left = 8, .Top = 136, .Width = 321, .Height = 153,
                        .Text = std::string(Helptekst), .AccessibleName = "Helptekst"});
    SetTabOrder({OKBtn, Memo1});
    SetActiveControl(OKBtn);
}
