// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The challenge message: one code is left, but the guess was not it.
#pragma once

#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"

class TUitdagingDlg : public forms::TForm {
public:
    explicit TUitdagingDlg(forms::TApplication& application);

    forms::TLabel* Label1;
    forms::TLabel* Label2;
    forms::TLabel* Label3;
    forms::TButton* OKBtn;
};
