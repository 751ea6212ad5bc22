// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Pictures from the XPM resources, shared by every window that shows them.
#include "ui/Logos.h"

#include "resources/Plaatjes.h"

const forms::TPicture& LogoPicture() {
    static const forms::TPicture picture = forms::TPicture::FromXpm(quorvant::plaatjes::Logo());
    return picture;
}

const forms::TPicture& PressedLogoPicture() {
    static const forms::TPicture picture = forms::TPicture::FromXpm(quorvant::plaatjes::LogoIngedrukt());
    return picture;
}

const forms::TPicture& InfoIconPicture() {
    static const forms::TPicture picture = forms::TPicture::FromXpm(quorvant::plaatjes::InfoIcoon());
    return picture;
}
