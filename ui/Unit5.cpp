// The elimination notepad.
#include "Unit5.h"

#include "Fonts.h"
#include "Logos.h"

TStreepDlg* StreepDlg = nullptr;

TStreepDlg::TStreepDlg()
    : TForm({.Name = "StreepDlg", .Caption = "Elimineer...", .ClientWidth = 168, .ClientHeight = 546,
             .Position = forms::TPosition::poDesigned, .Left = 731, .Top = 102, .Font = fonts::MsSansSerif8, .Icon = LogoPicture()}) {}
