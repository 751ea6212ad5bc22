// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A player's click as a browser hands it to the program, and the message box of an error as the
// player reads and answers it; the same on the desktop, where each waits inside its own loop.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>

namespace venstertest {

// Runs `actie` from a timer of its own and lets the events run until it has run. A browser hands
// the program each click, key and timer so, outside the stack of a modal window's loop, which
// waits suspended; on the desktop the timer fires inside that loop.
inline void AlsSpeler(std::function<void()> actie) {
    QEventLoop lus;
    QTimer::singleShot(1, [&] {
        actie();
        lus.quit();
    });
    lus.exec();
}

// What the message box showed, read before it was closed.
struct GezienBericht {
    bool getoond = false;
    std::string titel;
    std::string tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    bool modaal = false;
};

// Answers the next message box as a player would, with its OK button, once it is open.
inline void SluitVolgendBericht(GezienBericht& gezien, int pogingen = 200) {
    QTimer::singleShot(10, [&gezien, pogingen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (pogingen > 0) {
                SluitVolgendBericht(gezien, pogingen - 1);
            }
            return;
        }
        gezien = {true, box->windowTitle().toStdString(), box->text().toStdString(), box->icon(), box->isModal()};
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    });
}

// Lets the events run until SluitVolgendBericht has answered the box, for at most five seconds.
// On the desktop it is answered before the click that raised it returns, from inside the box's
// own loop; in a page the box has no loop, and is answered once the browser has had its turn.
inline void WachtTotBeantwoord(const GezienBericht& gezien) {
    if (gezien.getoond) {
        return;
    }
    QEventLoop lus;
    QTimer kijk;
    QObject::connect(&kijk, &QTimer::timeout, [&] {
        if (gezien.getoond) {
            lus.quit();
        }
    });
    kijk.start(10);
    QTimer::singleShot(5000, &lus, &QEventLoop::quit);
    lus.exec();
}

}  // namespace venstertest
