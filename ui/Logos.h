// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The program's pictures as the windows show them, made once from the drawn resources.
#pragma once

#include "forms/Picture.h"

const forms::TPicture& LogoPicture();         // red stroke through the first letter
const forms::TPicture& PressedLogoPicture();  // red stroke through the second letter
const forms::TPicture& InfoIconPicture();     // the information window's icon
