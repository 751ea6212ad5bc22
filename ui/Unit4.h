// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The "Goed!" message: the guess was the hidden code.
#pragma once

#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"

class TGoedDlg : public forms::TForm {
public:
    explicit TGoedDlg(forms::TApplication& application);

    forms::TLabel* Label1;
    forms::TButton* OKBtn;
};
