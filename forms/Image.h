// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A picture control with mouse-down and mouse-up events.
#pragma once

#include <functional>

#include "forms/Control.h"
#include "forms/Picture.h"

namespace forms {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

class TImage : public TControl {
public:
    TImage(QWidget* parent, const ControlProps& props, const TPicture& picture);

    const TPicture& Picture() const { return picture_; }
    void SetPicture(const TPicture& picture);

    // Any button going down over the picture.
    std::function<void(TMouseButton, int x, int y)> OnMouseDown;
    // The button coming up: a left press keeps the mouse, so its release counts anywhere;
    // a right or middle release counts only over the picture.
    std::function<void(TMouseButton, int x, int y)> OnMouseUp;

private:
    TPicture picture_;
};

}  // namespace forms
