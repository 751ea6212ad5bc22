// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The program's pictures as XPM arrays, for the windows and for the executable's icons.
#pragma once

namespace quorvant::plaatjes {

// Each returns a 32 x 32 picture in the standard 16 colours, every pixel opaque, as XPM
// text (the form QPixmap takes). The arrays live for the whole program.
const char* const* Logo();           // "QV", the red stroke through the first letter
const char* const* LogoIngedrukt();  // the pressed logo: the stroke through the second letter
const char* const* InfoIcoon();      // the information window's icon

}  // namespace quorvant::plaatjes
