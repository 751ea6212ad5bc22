// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The base of every control, and the one row of properties a window's table gives it.
#pragma once

#include <optional>
#include <string>

#include "forms/Graphics.h"

class QWidget;

namespace forms {

enum class TAlignment { taLeftJustify, taCenter };

// One row of a window's control table. Fields a kind does not use are ignored by it.
struct ControlProps {
    std::string Name{};
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Text{};             // caption or text; a blank is " "
    std::optional<TFont> Font{};    // none: the window's font
    std::optional<TColor> Color{};  // background; none: the kind's usual one
    bool ReadOnly = false;          // edit boxes and memos
    bool AutoSize = false;          // labels: sized to their text
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool Transparent = false;       // labels: no background of their own
    bool Default = false;           // buttons: answers Enter while no other button has the focus
    int ModalResult = 0;            // buttons: ends a modal showing with this result
    std::string AccessibleName{};   // what a screen reader says for it; none: its own text
    std::string AccessibleDescription{};  // what it stands for, said after its name
};

class TForm;
class WidgetAccess;

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    const std::string& Name() const { return name_; }
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    bool Visible() const;

    // What a screen reader says for a control that shows no text of its own.
    void SetAccessibleName(const std::string& name);
    // What a control stands for, where its name is only what it shows (a digit, a letter).
    void SetAccessibleDescription(const std::string& description);

protected:
    TControl(std::string name, QWidget* widget);
    // Geometry, font and object name from the table row.
    void Apply(const ControlProps& props);
    // The Qt widget behind the control, for its kind.
    QWidget* Widget() const { return widget_; }

private:
    // The window places, orders and focuses its controls' widgets. Tests reach a widget through
    // WidgetAccess (tests/support/WidgetAccess.h); nothing else does.
    friend class TForm;
    friend class WidgetAccess;

    std::string name_;
    QWidget* widget_;  // owned by its Qt parent
};

}  // namespace forms
