// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A player's click as a browser hands it to the program, and the message box of an error as the
// player reads and answers it; the same on the desktop, where each waits inside its own loop.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tests/support/Termijn.h"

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

// What the message box showed, read before it was closed, and the watch for it that
// SluitVolgendBericht sets, which ends with this record.
struct GezienBericht {
    bool getoond = false;
    std::string titel;
    std::string tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    bool modaal = false;
    std::unique_ptr<QObject> wacht;
};

namespace detail {

// Watches the application for the next message box to be shown, and answers it with its OK
// button from the event loop it then runs (on the desktop its own, in a page the browser's),
// never before: a box closed while it is still being shown would leave its loop to wait forever.
class BerichtWacht final : public QObject {
public:
    explicit BerichtWacht(GezienBericht& gezien) : gezien_(gezien) { QApplication::instance()->installEventFilter(this); }

    bool Gezien() const { return box_ != nullptr; }
    void WekBij(QEventLoop* lus) { wachtend_ = lus; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && box_ == nullptr) {
            if (auto* box = qobject_cast<QMessageBox*>(object)) {
                box_ = box;
                QApplication::instance()->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] { Beantwoord(); });
            }
        }
        return false;
    }

private:
    void Beantwoord() {
        if (box_ == nullptr) {
            ADD_FAILURE() << "the message box went away before it was answered";
            return;
        }
        QMessageBox& box = *box_;
        gezien_.titel = box.windowTitle().toStdString();
        gezien_.tekst = box.text().toStdString();
        gezien_.icoon = box.icon();
        gezien_.modaal = box.isModal();
        gezien_.getoond = true;
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        } else {
            ADD_FAILURE() << "the message box \"" << gezien_.tekst << "\" has no OK button";
        }
        if (wachtend_ != nullptr) {
            wachtend_->quit();
        }
    }

    GezienBericht& gezien_;
    QPointer<QMessageBox> box_;
    QEventLoop* wachtend_ = nullptr;
};

}  // namespace detail

// Answers the next message box as a player would, with its OK button, once it is open.
inline void SluitVolgendBericht(GezienBericht& gezien) {
    gezien.getoond = false;
    gezien.wacht = std::make_unique<detail::BerichtWacht>(gezien);
}

// Lets the events run until SluitVolgendBericht has answered the box, and fails, saying so, when
// none came within the deadline. On the desktop it is answered before the click that raised it
// returns, from inside the box's own loop; in a page the box has no loop, and is answered once
// the browser has had its turn.
inline void WachtTotBeantwoord(const GezienBericht& gezien) {
    auto* wacht = static_cast<detail::BerichtWacht*>(gezien.wacht.get());
    if (wacht == nullptr) {
        ADD_FAILURE() << "WachtTotBeantwoord without SluitVolgendBericht before it";
        return;
    }
    if (gezien.getoond) {
        return;
    }
    QEventLoop lus;
    wacht->WekBij(&lus);
    QTimer::singleShot(TermijnMs, &lus, &QEventLoop::quit);
    lus.exec();
    wacht->WekBij(nullptr);
    if (!gezien.getoond) {
        ADD_FAILURE() << (wacht->Gezien() ? "the message box opened but was not answered"
                                          : "no message box opened")
                      << " within " << TermijnMs / 1000 << " s";
    }
}

}  // namespace venstertest
