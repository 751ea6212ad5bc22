// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A window unit as ui/ writes one, on the window layer's public headers. The build compiles it
// with ui/'s own settings, once as it is and once for each header that INCLUDED_HEADER names:
// a private header of the layer or a Qt header, each of which must stop the build.
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#ifdef INCLUDED_HEADER
#include INCLUDED_HEADER
#endif

int UiUnitProbe() { return forms::mrOk; }
