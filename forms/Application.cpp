// The one application object on QApplication, in the classic flat-grey style.
#include "Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace forms {

TApplication Application;

namespace {

// The program takes no command-line arguments: Qt sees only the program name.
int qt_argc = 1;
char program_name[] = "quorvant";
char* qt_argv[] = {program_name, nullptr};

// An error that escapes an event handler of any window is reported in the standard message
// box and the event loop goes on, as the windows' platform does; Qt itself would end the program.
class GuardedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ReportError(QString::fromUtf8(error.what()));
        } catch (...) {
            ReportError(QStringLiteral("Unknown error."));
        }
        return false;
    }

private:
    static void ReportError(const QString& message) {
        QWidget* owner = QApplication::activeModalWidget();
        if (owner == nullptr) {
            owner = QApplication::activeWindow();
        }
        QMessageBox::critical(owner, QString::fromStdString(Application.Title()), message);
    }
};

}  // namespace

void TApplication::Initialize() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    new GuardedApplication(qt_argc, qt_argv);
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
    const int code = QApplication::exec();
    DestroyForms();
    return code;
}

void TApplication::Terminate() {
    terminated_ = true;
    for (const auto& form : forms_) {
        form->Widget()->hide();
    }
    QApplication::quit();
}

void TApplication::DestroyForms() {
    OnModal = nullptr;
    while (!forms_.empty()) {
        forms_.pop_back();
    }
    mainForm_ = nullptr;
    terminated_ = false;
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
