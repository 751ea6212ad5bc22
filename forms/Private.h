// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Included first by every header that is private to the window layer: only the layer's own
// targets define QUORVANT_WINDOW_LAYER (PRIVATE), so a file anywhere else that includes one
// stops the build here, even though the one include root lets it name the header.
#pragma once

#ifndef QUORVANT_WINDOW_LAYER
#error "this header is private to the window layer; outside forms/ use forms/Form.h and the controls' headers"
#endif
