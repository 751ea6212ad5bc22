// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The program's pictures as the windows show them, made once from the drawn resources, and the
// pressable logo that the main window and the information window share.
#pragma once

#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Picture.h"

const forms::TPicture& Logo();           // red stroke through the first letter
const forms::TPicture& IngedruktLogo();  // red stroke through the second letter
const forms::TPicture& InfoIcoon();      // the information window's icon

// The pressable logo: Image1 shows the logo; Plaatje1 and Plaatje2, beyond the client area's
// right edge and never seen, store the normal and the pressed picture. A window that shows it
// derives from this and makes it with MaakDrukLogo.
class DrukLogo {
public:
    forms::TImage* Image1 = nullptr;
    forms::TImage* Plaatje1 = nullptr;  // store of the normal logo, outside the client area
    forms::TImage* Plaatje2 = nullptr;  // store of the pressed logo

    // The logo press: only the picture changes. The button and the position are not looked at.
    void Image1MouseDown(forms::TMouseButton button, int x, int y);
    void Image1MouseUp(forms::TMouseButton button, int x, int y);

protected:
    // The top-left corner of a picture in its window.
    struct Plek {
        int x;
        int y;
    };
    // Adds Image1, Plaatje1 and Plaatje2 to `venster`, in that order, and binds the press.
    void MaakDrukLogo(forms::TForm& venster, Plek image1, Plek plaatje1, Plek plaatje2);
};
