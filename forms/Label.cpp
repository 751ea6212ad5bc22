// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Labels on QLabel; a click is a left press and release inside the box.
#include "forms/Label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>

#include <algorithm>

#include "forms/Application.h"
#include "forms/QtBridge.h"

namespace forms {

// A label that reports its first showing and its clicks to its TLabel.
class LabelWidget final : public QLabel {
public:
    LabelWidget(QWidget* parent, TLabel& owner) : QLabel(parent), owner_(owner) {}

protected:
    void showEvent(QShowEvent* event) override {
        owner_.FirstShown();
        QLabel::showEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        QLabel::mouseReleaseEvent(event);
        if (click && owner_.OnClick) {
            RunHandler(*this, owner_.OnClick);
        }
    }

private:
    TLabel& owner_;
    bool pressed_ = false;
};

namespace {

// Qt names a label by its text as it stands; a blank (" ") shows nothing, so it says nothing.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty()) {
            const QString shown = label->text();
            return shown.trimmed().isEmpty() ? QString() : shown;
        }
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

TLabel::TLabel(QWidget* parent, const ControlProps& props)
    : TControl(props.Name, new LabelWidget(parent, *this)),
      label_(static_cast<QLabel*>(Widget())),
      autoSize_(props.AutoSize),
      fontColor_(props.Font ? props.Font->Color : clWindowText) {
    // First, before setting the description or the text announces anything: an event would make
    // Qt build its own label interface and cache it for good.
    QAccessible::registerAccessibleInterface(new LabelAccessible(label_));
    Apply(props);
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment((props.Alignment == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                         Qt::AlignTop);
    if (!props.Transparent) {
        label_->setAutoFillBackground(true);
        SetBackgroundColor(*label_, props.Color.value_or(clBtnFace), QPalette::Window);
    }
    SetCaption(props.Text);
}

std::string TLabel::Caption() const { return label_->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
    // QLabel announces the new text itself, as a change of the name.
    label_->setText(QString::fromStdString(caption));
    // Measuring loads the label's font; a window not yet shown (most are hidden until asked for)
    // leaves that to its first showing, so start-up loads only the main window's fonts.
    if (shown_) {
        Fit();
    }
}

void TLabel::FirstShown() {
    if (!shown_) {
        shown_ = true;
        Fit();
    }
}

void TLabel::Fit() {
    if (autoSize_) {
        label_->resize(label_->sizeHint());
    } else {
        FitWidth();
    }
}

// The stand-in families run wider than the fonts the boxes were measured for: a text that
// would be cut off in its fixed box is narrowed just enough (the widest stretch from 99 down
// to 50 that fits), keeping height and weight. Most texts fit in the label's own font, which
// costs no new font; for the others the advance, about in proportion to the stretch, gives
// the starting point, so a few font look-ups find the stretch.
void TLabel::FitWidth() {
    const QFont own = label_->font();
    QFont font = own;
    const QString text = label_->text();
    const int box = label_->width();
    const auto widthAt = [&](int stretch) {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    const int full = own.stretch() == QFont::AnyStretch ? label_->fontMetrics().horizontalAdvance(text)
                                                        : widthAt(QFont::AnyStretch);
    int stretch = QFont::AnyStretch;
    if (full > box) {
        stretch = std::clamp(box * QFont::Unstretched / full, int{QFont::ExtraCondensed}, QFont::Unstretched - 1);
        while (stretch > QFont::ExtraCondensed && widthAt(stretch) > box) {
            --stretch;
        }
        while (stretch < QFont::Unstretched - 1 && widthAt(stretch + 1) <= box) {
            ++stretch;
        }
    }
    if (stretch != own.stretch()) {
        font.setStretch(stretch);
        label_->setFont(font);
    }
}

}  // namespace forms
