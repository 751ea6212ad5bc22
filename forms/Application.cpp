// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The application object on QApplication, in the classic flat-grey style.
#include "forms/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "forms/Lifetime.h"
#include "forms/platform/Platform.h"

namespace forms {

namespace {

// The program takes no command-line arguments: Qt sees only the program name, and the
// platform where the window layer chooses it. Qt keeps both for the life of the application.
int qtArgc = 1;
char programName[] = "quorvant";
char platformOption[] = "-platform";
std::string qtPlatform;
char* qtArgv[] = {programName, nullptr, nullptr, nullptr};

}  // namespace

TApplication::~TApplication() {
    DestroyForms();
    if (!forms_.empty()) {
        RefuseDestruction(forms_.front()->Name() + " outlives its application");
    }
}

void TApplication::Initialize() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    Platform& platform = CurrentPlatform();
    if (const char* choice = platform.QtPlatformChoice()) {
        qtPlatform = choice;
        qtArgv[qtArgc++] = platformOption;
        qtArgv[qtArgc++] = qtPlatform.data();
    }
    new QApplication(qtArgc, qtArgv);
    platform.Started();
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    // Not the display name: Qt would append that to every window caption.
    QApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::SetDesktopFileName(const std::string& name) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

int TApplication::Run() {
    if (mainForm_ == nullptr) {
        return 0;
    }
    terminated_ = false;
    mainForm_->Show();
    return QApplication::exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    for (const auto& form : forms_) {
        form->Widget()->hide();
    }
    QApplication::quit();
    CurrentPlatform().ProgramEnded();
}

void TApplication::DestroyForm(TForm& form) {
    const auto owned = std::find_if(owned_.begin(), owned_.end(), [&form](const auto& f) { return f.get() == &form; });
    if (owned == owned_.end()) {
        RefuseDestruction(form.Name() + " was not created by its application");
    }
    // Out of the list first: the window's destructor may look at the others.
    std::unique_ptr<TForm> gone = std::move(*owned);
    owned_.erase(owned);
}

void TApplication::DestroyForms() {
    while (!owned_.empty()) {
        std::unique_ptr<TForm> last = std::move(owned_.back());
        owned_.pop_back();
    }
}

void TApplication::Register(TForm& form) {
    if (mainForm_ == nullptr) {
        mainForm_ = &form;
    }
    forms_.push_back(&form);
}

void TApplication::Unregister(TForm& form) {
    std::erase(forms_, &form);
    if (mainForm_ == &form) {
        mainForm_ = nullptr;
    }
}

void ReportHandlerError(const std::exception_ptr& error) {
    QString message = QStringLiteral("Unknown error.");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    // The title SetTitle gave Qt: a control that runs a handler does not know its application.
    if (!CurrentPlatform().ShowError(owner, QApplication::applicationName(), message)) {
        QMessageBox::critical(owner, QApplication::applicationName(), message);
    }
}

void TApplication::NotifyModal(TForm& form) {
    if (OnModal) {
        QTimer::singleShot(0, form.Widget(), [this, &form] {
            if (OnModal && form.Modal()) {
                OnModal(form);
            }
        });
    }
}

}  // namespace forms
