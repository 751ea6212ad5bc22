// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Pictures as shared, immutable pixmaps: copying a picture never copies pixels.
#include "forms/Picture.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <utility>

namespace forms {

namespace {

QPixmap ScaledPixelArt(const QPixmap& drawing, const QSize& size) {
    if (drawing.isNull() || size.isEmpty()) {
        return {};
    }
    const bool whole = size.width() % drawing.width() == 0 && size.height() % drawing.height() == 0 &&
                       size.width() / drawing.width() == size.height() / drawing.height();
    if (whole) {
        return drawing.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // Nearest neighbour alone repeats some pixels once and others twice (uneven strokes at a
    // scale that is no whole number); smoothing the small drawing blurs every pixel into its
    // neighbours.
    const int factor = std::max(1, static_cast<int>(std::ceil(std::max(
                                       static_cast<double>(size.width()) / drawing.width(),
                                       static_cast<double>(size.height()) / drawing.height()))));
    return drawing.scaled(drawing.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Icons at any size, as the picture scales itself.
class PixelIconEngine final : public QIconEngine {
public:
    explicit PixelIconEngine(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return ScaledPixelArt(pixmap_, size); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // What a window system is offered: the drawing and its whole multiples.
        return {pixmap_.size(), pixmap_.size() * 2, pixmap_.size() * 4, pixmap_.size() * 8};
    }
    QIconEngine* clone() const override { return new PixelIconEngine(pixmap_); }
    bool isNull() override { return pixmap_.isNull(); }

private:
    QPixmap pixmap_;
};

}  // namespace

TPicture::TPicture() : pixmap_(std::make_shared<const QPixmap>()) {}

TPicture TPicture::FromXpm(const char* const* xpm) {
    TPicture picture;
    picture.pixmap_ = std::make_shared<const QPixmap>(xpm);
    return picture;
}

bool TPicture::Empty() const { return pixmap_->isNull(); }

bool TPicture::operator==(const TPicture& other) const {
    if (pixmap_ == other.pixmap_) {
        return true;
    }
    return pixmap_->toImage() == other.pixmap_->toImage();
}

const QPixmap& TPicture::Pixmap() const { return *pixmap_; }

QPixmap TPicture::Scaled(const QSize& size) const { return ScaledPixelArt(*pixmap_, size); }

QIcon TPicture::Icon() const { return QIcon(new PixelIconEngine(*pixmap_)); }

}  // namespace forms
