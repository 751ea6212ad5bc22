// The information window.
#include "Unit2.h"

#include "Fonts.h"
#include "Logos.h"

TDlgBox1* DlgBox1 = nullptr;

TDlgBox1::TDlgBox1()
    : TForm({.Name = "DlgBox1", .Caption = "Informatie...", .ClientWidth = 450, .ClientHeight = 357,
             .Font = fonts::MsSansSerif8, .Icon = InfoIconPicture()}) {}
