// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The floor for the game's start-up and memory: a bare Qt Widgets program that builds as many
// controls of the same kinds as the five windows (about 210), in top-level windows with the
// game's window flags and fixed sizes, shows the first and does nothing else.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>

namespace {

// The game's own dialog frame (forms/Form.cpp): on Windows the fixed-size hint decides the
// frame, and what the system does for it belongs to the floor.
constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Families the game asks for, so the floor pays the same font look-ups.
QFont Font(const char* family, int pixels, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QDialog* Form(const char* title, int width, int height, int edits, int labels, int buttons, bool memo) {
    auto* form = new QDialog;
    form->setWindowFlags(kFrameFlags);
    form->setWindowTitle(QString::fromLatin1(title));
    form->setFixedSize(width, height);
    form->setFont(Font("MS Sans Serif", 11, false));
    for (int i = 0; i < edits; ++i) {
        auto* edit = new QLineEdit(QStringLiteral(" "), form);
        edit->setReadOnly(true);
        edit->setFont(Font("MS Sans Serif", 16, true));
        edit->setGeometry(5 + (i % 10) * 30, 5 + (i / 10) * 30, 24, 28);
    }
    for (int i = 0; i < labels; ++i) {
        auto* label = new QLabel(QStringLiteral(" "), form);
        label->setFont(Font("Times New Roman", 16, true));
        label->setGeometry(320 + (i % 4) * 20, 5 + (i / 4) * 20, 17, 19);
    }
    for (int i = 0; i < buttons; ++i) {
        auto* button = new QPushButton(QStringLiteral("x"), form);
        button->setFont(i % 2 ? Font("Verdana", 13, false) : Font("Small Fonts", 8, false));
        button->setGeometry(5 + (i % 8) * 50, 400 + (i / 8) * 30, 45, 25);
    }
    if (memo) {
        auto* text = new QPlainTextEdit(form);
        text->setGeometry(8, 136, 321, 153);
        text->setPlainText(QStringLiteral("regel\n").repeated(60));
    }
    return form;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QDialog* main = Form("Quorvant", 461, 556, 68, 37, 22, false);  // board, counts, code, input; labels; buttons
    Form("Informatie...", 450, 357, 0, 1, 1, true);
    Form("Quorvant", 385, 194, 0, 3, 1, false);
    Form("Quorvant", 241, 100, 0, 1, 1, false);
    Form("Elimineer...", 168, 546, 0, 37, 26, false);
    main->show();
    return QApplication::exec();
}
