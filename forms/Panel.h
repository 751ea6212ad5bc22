// A raised panel that holds controls of its own.
#pragma once

#include "Control.h"

namespace forms {

class TPanel : public TControl {
public:
    TPanel(QWidget* parent, const ControlProps& props);
};

}  // namespace forms
