// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The information window: the help text and the pressable logo.
#pragma once

#include "forms/Bevel.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Memo.h"

class TDlgBox1 : public forms::TForm {
public:
    explicit TDlgBox1(forms::TApplication& application);

    forms::TBevel* Bevel1;
    forms::TLabel* Label1;  // "Quorvant"
    forms::TImage* Image1;
    forms::TImage* Plaatje1;  // store of the normal logo, outside the client area
    forms::TImage* Plaatje2;  // store of the pressed logo
    forms::TBevel* Bevel2;
    forms::TBevel* Bevel3;
    forms::TButton* OKBtn;  // "Sluiten"
    forms::TMemo* Memo1;    // the help text; the player may type in it

    // The logo press: only the picture changes.
    void Image1MouseDown(forms::TMouseButton button, int x, int y);
    void Image1MouseUp(forms::TMouseButton button, int x, int y);
};
