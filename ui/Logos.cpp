// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Pictures from the XPM resources, shared by every window that shows them, and the logo press.
#include "ui/Logos.h"

#include "resources/Plaatjes.h"

// Builds each picture from its XPM data on the first call and hands out a reference to that one
// static object afterwards, so callers share it and nothing is parsed at program start. DrukLogo
// puts three image controls in a window and, on a press, copies a picture from one of the two
// stores into Image1. MaakDrukLogo has to run first, since the control pointers are null until
// then.
const forms::TPicture& Logo() {
    static const forms::TPicture plaatje = forms::TPicture::FromXpm(quorvant::plaatjes::Logo());
    return plaatje;
}

const forms::TPicture& IngedruktLogo() {
    static const forms::TPicture plaatje = forms::TPicture::FromXpm(quorvant::plaatjes::LogoIngedrukt());
    return plaatje;
}

const forms::TPicture& InfoIcoon() {
    static const forms::TPicture plaatje = forms::TPicture::FromXpm(quorvant::plaatjes::InfoIcoon());
    return plaatje;
}

void DrukLogo::MaakDrukLogo(forms::TForm& venster, Plek image1, Plek plaatje1, Plek plaatje2) {
    Image1 = venster.Add<forms::TImage>(
        {.Name = "Image1", .Left = image1.x, .Top = image1.y, .Width = 32, .Height = 32, .AccessibleName = "Logo"},
        Logo());
    // The handlers capture this, so the DrukLogo object must stay at its address for as long as
    // Image1 can call them.
    Image1->OnMouseDown = [this](forms::TMouseButton b, int x, int y) { Image1MouseDown(b, x, y); };
    Image1->OnMouseUp = [this](forms::TMouseButton b, int x, int y) { Image1MouseUp(b, x, y); };
    Plaatje1 = venster.Add<forms::TImage>({.Name = "Plaatje1", .Left = plaatje1.x, .Top = plaatje1.y, .Width = 32,
                                           .Height = 32, .AccessibleName = "Logo"},
                                          Logo());
    Plaatje2 = venster.Add<forms::TImage>({.Name = "Plaatje2", .Left = plaatje2.x, .Top = plaatje2.y, .Width = 32,
                                           .Height = 32, .AccessibleName = "Ingedrukt logo"},
                                          IngedruktLogo());
}

// Reads the picture from the store control, not from IngedruktLogo(), so Plaatje2 must exist
// before a press.
void DrukLogo::Image1MouseDown(forms::TMouseButton, int, int) { Image1->SetPicture(Plaatje2->Picture()); }

void DrukLogo::Image1MouseUp(forms::TMouseButton, int, int) { Image1->SetPicture(Plaatje1->Picture()); }
