// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A picture held by value: what an image control shows and what a window's icon is.
#pragma once

#include <memory>

class QIcon;
class QPixmap;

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
    // As a window icon: any size a desktop asks for, at any pixel density, is drawn in whole
    // source pixels, never smoothed out of the small drawing.
    QIcon Icon() const;

private:
    std::shared_ptr<const QPixmap> pixmap_;
};

}  // namespace forms
