// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A picture held by value: what an image control shows and what a window's icon is.
#pragma once

#include <memory>

class QIcon;
class QPixmap;
class QSize;

namespace forms {

class TPicture {
public:
    TPicture();
    // From XPM text data (a C array of strings).
    static TPicture FromXpm(const char* const* xpm);

    bool Empty() const;
    // Same pixels.
    bool operator==(const TPicture& other) const;

    const QPixmap& Pixmap() const;
    // The picture at `size` device pixels. A whole multiple of the drawing keeps its pixels
    // whole and its colours; any other size gives every source pixel the same share of the
    // device pixels, blending only the pixels its edges cut (the drawing blown up by whole
    // pixels past the size, then reduced by area), so no stroke comes out wider than another.
    QPixmap Scaled(const QSize& size) const;
    // As a window icon: any size a desktop asks for, at any pixel density, as Scaled draws it.
    QIcon Icon() const;

private:
    std::shared_ptr<const QPixmap> pixmap_;
};

}  // namespace forms
