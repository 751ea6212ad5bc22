// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The error box in a page has no loop of its own and is owned by the window that was active:
// it must stay open until the player answers it, also when that window was already hidden and
// then goes (a box just answered is hidden at once, deleted later, and may still be the page's
// active window when the next error comes).
#include "tests/support/Vensters.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "forms/Browser.h"

using namespace venstertest;

namespace {

class ErrorBoxTest : public VenstersTest {};

QMessageBox* OpenBox() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

TEST_F(ErrorBoxTest, boxStaysOpenWhenItsHiddenOwnerGoes) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "owner hidden" : "owner shown");
        auto* owner = new QWidget;
        owner->setVisible(true);
        owner->setVisible(!hidden);
        ASSERT_TRUE(forms::browser::ShowError(owner, "Quorvant", "rij 13"));
        const QPointer<QMessageBox> box = OpenBox();
        ASSERT_FALSE(box.isNull());
        if (hidden) {
            delete owner;
            owner = nullptr;
            EXPECT_FALSE(box.isNull()) << "the box went with the hidden window that was its owner";
        }
        if (!box.isNull()) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->text(), "rij 13");
            delete box.data();
        }
        delete owner;
    }
}

}  // namespace
