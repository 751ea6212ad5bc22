// Pictures as shared, immutable pixmaps: copying a picture never copies pixels.
#include "Picture.h"

#include <QImage>
#include <QPixmap>

namespace forms {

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

}  // namespace forms
