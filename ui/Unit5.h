// The elimination notepad: each letter in the middle, In or Uit.
#pragma once

#include "Form.h"

class TStreepDlg : public forms::TForm {
public:
    TStreepDlg();
};

extern TStreepDlg* StreepDlg;
