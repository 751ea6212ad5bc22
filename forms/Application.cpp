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

#include <exception>
#include <vector>

#include "forms/placement/Wayland.h"
#include "forms/Browser.h"
#include "forms/BrowserAccessibility.h"

namespace forms {

namespace {

// The program takes no command-line arguments: Qt sees only the program name, and the
// platform where the window layer chooses it. Qt keeps both for the life of the application.
int qtArgc = 1;
char programName[] = "quorvant";
char platformOption[] = "-platform";
char xcbPlatform[] = "xcb";
char* qtArgv[] = {programName, nullptr, nullptr, nullptr};

}  // namespace

void TApplication::Initialize() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    if (wayland::PreferXWayland()) {
        qtArgv[qtArgc++] = platformOption;
        qtArgv[qtArgc++] = xcbPlatform;
    }
    new QApplication(qtArgc, qtArgv);
    browser::PrepareApplication();
    browser::MirrorAccessibility();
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
    browser::ProgramEnded();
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
    if (!browser::ShowError(owner, QApplication::applicationName(), message)) {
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
