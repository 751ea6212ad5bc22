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
#include "ui/Logos.h"

// Image1, Plaatje1, Plaatje2 and the press are the shared DrukLogo.
class TDlgBox1 : public forms::TForm, public DrukLogo {
public:
    explicit TDlgBox1(forms::TApplication& application);

    forms::TBevel* Bevel1;
    forms::TLabel* Label1;  // "Quorvant"
    forms::TBevel* Bevel2;
    forms::TBevel* Bevel3;
    forms::TButton* OKBtn;  // "Sluiten"
    forms::TMemo* Memo1;    // the help text; the player may type in it
};
