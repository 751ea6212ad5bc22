// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Image controls on a small painted widget, with the classic mouse capture rules.
#include "forms/Image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "forms/Application.h"

namespace forms {

namespace {

TMouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton: return TMouseButton::mbRight;
        case Qt::MiddleButton: return TMouseButton::mbMiddle;
        default: return TMouseButton::mbLeft;
    }
}

class PictureWidget final : public QWidget {
public:
    PictureWidget(QWidget* parent, TImage& owner) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const TPicture& picture = owner_.Picture();
        if (picture.Empty()) {
            return;
        }
        QPainter painter(this);
        // The picture at its size in the device's own pixels, made once per picture and scale,
        // so the painter draws it one to one and scales nothing itself.
        const qreal ratio = painter.device()->devicePixelRatioF();
        const QSize size = picture.Pixmap().size();
        const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
        if (picture.Pixmap().cacheKey() != scaledFrom_ || scaled_.size() != device) {
            scaledFrom_ = picture.Pixmap().cacheKey();
            scaled_ = picture.Scaled(device);
            scaled_.setDevicePixelRatio(ratio);
        }
        painter.drawPixmap(QPoint(0, 0), scaled_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        if (owner_.OnMouseDown) {
            RunHandler(*this, [&] { owner_.OnMouseDown(ToMouseButton(event->button()), p.x(), p.y()); });
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        const bool captured = event->button() == Qt::LeftButton;
        if ((captured || rect().contains(p)) && owner_.OnMouseUp) {
            RunHandler(*this, [&] { owner_.OnMouseUp(ToMouseButton(event->button()), p.x(), p.y()); });
        }
    }

private:
    TImage& owner_;
    qint64 scaledFrom_ = 0;  // the cache key of the pixmap scaled_ was made from
    QPixmap scaled_;
};

// Without it a screen reader sees a painted widget as an empty client area.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

}  // namespace

TImage::TImage(QWidget* parent, const ControlProps& props, const TPicture& picture)
    : TControl(props.Name, new PictureWidget(parent, *this)), picture_(picture) {
    // First, before the name announces anything: an event would make Qt build its generic widget
    // interface and cache it for good.
    QAccessible::registerAccessibleInterface(new PictureAccessible(Widget()));
    Apply(props);
    Widget()->setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const TPicture& picture) {
    picture_ = picture;
    Widget()->update();
}

}  // namespace forms
