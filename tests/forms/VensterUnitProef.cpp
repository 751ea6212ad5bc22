// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A window unit as ui/ writes one, on the window layer's public headers. The build compiles it
// with ui/'s own settings, once as it is and once for each private header of the layer that
// PRIVATE_HEADER names, which must stop the build.
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#ifdef PRIVATE_HEADER
#include PRIVATE_HEADER
#endif

int VensterUnitProef() { return forms::mrOk; }
