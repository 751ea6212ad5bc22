// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A window's tab order as the layer takes it: a faulty table is refused while the window is built.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "tests/support/WidgetAccess.h"

namespace {

// Guards the table of a window against a gap (a place given twice in a table of places leaves
// another empty) and a control named twice: Qt would be handed a null widget, or a tab loop
// that skips controls. Both are refused with the window and the entry named; a sound order is taken.
TEST(TabOrderTest, aGapOrARepeatInTheTabOrderIsRefusedWhenTheWindowIsBuilt) {
    forms::TApplication application;
    application.Initialize();
    forms::TForm venster(application, {.Name = "Proef", .ClientWidth = 100, .ClientHeight = 100});
    forms::TControl* a = venster.Add<forms::TButton>({.Name = "A", .Width = 20, .Height = 20});
    forms::TControl* b = venster.Add<forms::TButton>({.Name = "B", .Top = 30, .Width = 20, .Height = 20});
    forms::TControl* c = venster.Add<forms::TButton>({.Name = "C", .Top = 60, .Width = 20, .Height = 20});
    const struct {
        std::vector<forms::TControl*> volgorde;
        const char* melding;
    } fouten[] = {
        {{a, nullptr, c}, "Proef: tab order position 1 holds no control"},
        {{nullptr, a}, "Proef: tab order position 0 holds no control"},
        {{a, b, a}, "Proef: A stands twice in the tab order"},
        {{c, b, b}, "Proef: B stands twice in the tab order"},
    };
    for (const auto& fout : fouten) {
        try {
            venster.SetTabOrder(fout.volgorde);
            ADD_FAILURE() << "taken: " << fout.melding;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), fout.melding);
        }
    }
    venster.SetTabOrder({c, a, b});
    venster.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(venster)));
    WidgetOf(*c)->setFocus(Qt::TabFocusReason);
    std::string rondgang;
    for (int i = 0; i < 4; ++i) {
        rondgang += WidgetOf(venster)->focusWidget()->objectName().toStdString();
        QTest::keyClick(WidgetOf(venster)->focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(rondgang, "CABC");
}

}  // namespace
