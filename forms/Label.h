// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Static text: fixed or sized to its text, opaque or transparent, optionally clickable.
#pragma once

#include <functional>

#include "forms/Control.h"

class QLabel;

namespace forms {

class LabelWidget;

class TLabel : public TControl {
public:
    TLabel(QWidget* parent, const ControlProps& props);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TColor FontColor() const { return fontColor_; }

    // A left click anywhere in the label's box, also while it shows a blank.
    std::function<void()> OnClick;

private:
    // Its widget tells the label when its window is first shown.
    friend class LabelWidget;

    // Run by the label's widget as its window is first shown, before it maps: from then on every
    // caption is fitted at once.
    void FirstShown();
    // Sizes an auto-sized label to its text, or narrows a text its fixed box would cut off.
    void Fit();
    void FitWidth();

    QLabel* label_;
    bool autoSize_;
    bool shown_ = false;
    TColor fontColor_;
};

}  // namespace forms
