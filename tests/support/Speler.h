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
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Looks for the next message box as the application's modal window, from a timer that fires in
// whatever loop runs (on the desktop the box's own, in a page the browser's), and answers it with
// its OK button; it looks until the deadline, as long as the test waits. A box there already when
// the watch began (one answered, hidden until its deletion) is not the next.
class BerichtWacht final : public QObject {
public:
    explicit BerichtWacht(GezienBericht& gezien) : gezien_(gezien) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(w) != nullptr) {
                vooraf_.push_back(w);
            }
        }
        QObject::connect(&kijk_, &QTimer::timeout, this, [this] { Kijk(); });
        kijk_.start(10);
        QTimer::singleShot(TermijnMs, this, [this] { kijk_.stop(); });
    }

    void WekBij(QEventLoop* lus) { wachtend_ = lus; }

private:
    void Kijk() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || std::find(vooraf_.begin(), vooraf_.end(), box) != vooraf_.end()) {
            return;
        }
        kijk_.stop();
        gezien_.titel = box->windowTitle().toStdString();
        gezien_.tekst = box->text().toStdString();
        gezien_.icoon = box->icon();
        gezien_.modaal = box->isModal();
        gezien_.getoond = true;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        } else {
            ADD_FAILURE() << "the message box \"" << gezien_.tekst << "\" has no OK button";
        }
        if (wachtend_ != nullptr) {
            wachtend_->quit();
        }
    }

    GezienBericht& gezien_;
    std::vector<const QWidget*> vooraf_;
    QTimer kijk_;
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
        ADD_FAILURE() << "no message box opened within " << TermijnMs / 1000 << " s";
    }
}

}  // namespace venstertest
