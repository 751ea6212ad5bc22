// The information window: the help text and the pressable logo.
#pragma once

#include "Form.h"

class TDlgBox1 : public forms::TForm {
public:
    TDlgBox1();
};

extern TDlgBox1* DlgBox1;
